// What the depot and the backpack window (its older and newer generation) give up alike when they go.
#pragma once

class RefreshItem;

// Main thread only.
class ItemWindowSlots {
public:
    ItemWindowSlots() = delete;

    // Clears the item and player logic's refresh slots where they still hold the window (a window that came
    // later may have taken them over) and drops the depot pictures both load.
    static void leave(const RefreshItem* window);
};

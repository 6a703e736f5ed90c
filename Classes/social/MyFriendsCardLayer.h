// A static two-column grid of friend cards; nothing in the game creates it.
#pragma once

#include "engine/core/Geometry.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class Array;
}

class MyFriendsCardLayer : public BaseWin {
public:
    // One card per Neighbor of the array, in a layer of that size; null when the grid cannot be made.
    static MyFriendsCardLayer* createWith(engine::Array* friends, const engine::Size& size);
    // Card i (tag i + 1) in column i mod 2 (x at 0.08 of the width, or 0.92 of it less a card), row
    // i / 2 + 1 from the top of a height of (count + 1) x step / 2, the step being 1.25 card heights.
    bool initWith(engine::Array* friends, const engine::Size& size);
    float getGridHeight() const { return m_gridHeight; }

private:
    float m_gridHeight = 0;
};

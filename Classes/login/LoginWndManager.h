// The older login road's window stack: the window on top takes part, the ones below it wait.
#pragma once

#include <vector>

namespace engine {
class Node;
}

// The stack does not hold its windows: their parents do. A window that goes while on the stack leaves
// it (each stacked window calls forget from its destructor), so no entry outlives its window.
class LoginWndManager {
public:
    LoginWndManager() = delete;

    // Appends the node (the older login main layer puts itself at the root).
    static void InitRoot(engine::Node* node);
    // The top window leaves the stage (onExit), then the node is appended.
    static void PushLayer(engine::Node* node);
    // Removes the top window from its parent and drops it; the one left on top enters the stage again.
    static void PopLayer();
    // Removes the top window from its parent and drops it, re-entering nothing.
    static void EraseBackLayer();
    // Drops every entry of the node (its window is going).
    static void forget(engine::Node* node);

    static const std::vector<engine::Node*>& windows() { return wndArray; }
    static void clear() { wndArray.clear(); }

    static std::vector<engine::Node*> wndArray;

private:
    static engine::Node* dropTop();
};

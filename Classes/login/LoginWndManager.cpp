// The older login road's window stack.
#include "login/LoginWndManager.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

std::vector<engine::Node*> LoginWndManager::wndArray;

void LoginWndManager::InitRoot(engine::Node* node) {
    if (node) wndArray.push_back(node);
}

void LoginWndManager::PushLayer(engine::Node* node) {
    if (!node) return;
    if (!wndArray.empty() && wndArray.back()->isRunning()) wndArray.back()->onExit();
    wndArray.push_back(node);
}

engine::Node* LoginWndManager::dropTop() {
    engine::Node* top = wndArray.back();
    wndArray.pop_back();
    return top;
}

void LoginWndManager::PopLayer() {
    if (wndArray.empty()) return;
    engine::RefPtr<engine::Node> top(dropTop());
    top->removeFromParentAndCleanup(true);
    // A window put off the stage by a push comes back; one still running needs no second entry.
    if (!wndArray.empty() && !wndArray.back()->isRunning() && wndArray.back()->getParent()) wndArray.back()->onEnter();
}

void LoginWndManager::EraseBackLayer() {
    if (wndArray.empty()) return;
    engine::RefPtr<engine::Node> top(dropTop());
    top->removeFromParentAndCleanup(true);
}

void LoginWndManager::forget(engine::Node* node) {
    wndArray.erase(std::remove(wndArray.begin(), wndArray.end(), node), wndArray.end());
}

// The hub's main menu as the boxes and hints that point at its buttons see it.
#pragma once

namespace engine {
class Node;
}

// A button of the main menu the hub keeps (Global::mainGameMenuLayer) by its layout name ("m_DrinkButton",
// ...); null without a menu or such a button. Implemented beside the menu (UINewMainGameMenuLayer.cpp),
// so that its callers include no window.
engine::Node* mainMenuButton(const char* name);
// Presses the main menu's shop button (which keeps the shop shut while the guide runs); nothing without a menu.
void pressMainMenuShop();

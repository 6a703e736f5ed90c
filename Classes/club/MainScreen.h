// The own club's main screen as the menus it opens see it.
#pragma once

#include "engine/scene/Layer.h"

// Implemented by the main screen (ViewMain), which the hub keeps as Global::mainScreen while it lives. The
// feature menu, the quick menu and the older main menu reach it here, not through its header.
class MainScreen : public engine::Layer {
public:
    // A bound member by its layout name, or null.
    virtual engine::Node* member(const char* name) const = 0;
    // The quick menu opened (true) or closed without a pick (false).
    virtual void setQuickMenuOpen(bool open) = 0;
    // The quick menu picked function n for the slot touched last.
    virtual void changeSelectBtn(int n) = 0;
};

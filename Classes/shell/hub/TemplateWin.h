// Base of the newer layout windows: a window that binds its layout's members and handlers by name.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

class TemplateWin : public BaseWin {
public:
    static TemplateWin* create();
    // Initialises the layer and enables touches; false when the layer cannot initialise.
    bool init() override;

    // A plain template window takes no touches itself: its buttons and menus take their own.
    void registerWithTouchDispatcher() override {}
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
};

class TemplateWinLoader : public engine::ClassLoader<TemplateWinLoader, TemplateWin, engine::LayerLoader> {};

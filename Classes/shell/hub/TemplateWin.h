// Base of the newer layout windows: a layer that binds its layout's members and handlers by name.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class TemplateWin : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static TemplateWin* create();
    // Initialises the layer and enables touches; false when the layer cannot initialise.
    bool init() override;

    // A plain template window takes no touches itself: its buttons and menus take their own.
    void registerWithTouchDispatcher() override {}
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    // For windows that take touches themselves: targeted at priority 1, swallowing what they claim.
    void registerAsModal(int priority = 1);
    // Targeted at that priority; a window that does not swallow still lets the handlers after it take the touch.
    void registerTargeted(int priority, bool swallows);
};

class TemplateWinLoader : public engine::ClassLoader<TemplateWinLoader, TemplateWin, engine::LayerLoader> {};

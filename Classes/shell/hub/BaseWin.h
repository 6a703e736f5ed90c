// Base of every window, older and newer: a layer with the layout reader's binding interfaces, each declining.
#pragma once

#include "engine/layout/LayoutInterfaces.h"
#include "engine/scene/Layer.h"

class BaseWin : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
protected:
    // Initialises the layer and enables touches, as most windows' init does; false when the layer cannot.
    bool initWithTouches();
    // For windows that take touches themselves: targeted at that priority, swallowing what they claim.
    void registerAsModal(int priority = 1);
    // Targeted at that priority; a window that does not swallow still lets the handlers after it take the touch.
    void registerTargeted(int priority, bool swallows);
};

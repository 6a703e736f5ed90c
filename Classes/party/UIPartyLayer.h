// The party window; opened from the second main screen, which the live road never opens.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"

// Read from "paidui_ui.ccbi" (layout class "UIPartyLayer"). Its party list waits for the party subsystem and for its layout.
class UIPartyLayer : public engine::Layer {
public:
    static UIPartyLayer* create();
};

class UIPartyLayerLoader : public engine::ClassLoader<UIPartyLayerLoader, UIPartyLayer, engine::LayerLoader> {};

// The party window.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"

// Read from "paidui_ui.ccbi" (layout class "UIPartyLayer"). Its party list waits for the party subsystem and for its layout.
class UIPartyLayer : public engine::Layer {
public:
    static UIPartyLayer* create();
};

class UIPartyLayerLoader : public engine::ClassLoader<UIPartyLayerLoader, UIPartyLayer, engine::LayerLoader> {};

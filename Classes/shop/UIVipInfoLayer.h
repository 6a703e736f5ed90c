// The newer VIP window; opened from the second main screen, which the live road never opens.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"

// Read from "vip.ccbi" (layout class "UIVipInfoLayer"). Its pages wait for the VIP subsystem and for its layout.
class UIVipInfoLayer : public engine::Layer {
public:
    static UIVipInfoLayer* create();
};

class UIVipInfoLayerLoader : public engine::ClassLoader<UIVipInfoLayerLoader, UIVipInfoLayer, engine::LayerLoader> {};

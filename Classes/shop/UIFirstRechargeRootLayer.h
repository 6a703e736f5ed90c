// The first-recharge offer window; opened from the second main screen, which the live road never opens.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"

// Read from "huodong2_chongzhi.ccbi" (layout class "UIFirstRechargeRootLayer"). Its offer and buttons wait for the recharge subsystem and for its layout.
class UIFirstRechargeRootLayer : public engine::Layer {
public:
    static UIFirstRechargeRootLayer* create();
};

class UIFirstRechargeRootLayerLoader : public engine::ClassLoader<UIFirstRechargeRootLayerLoader, UIFirstRechargeRootLayer, engine::LayerLoader> {};

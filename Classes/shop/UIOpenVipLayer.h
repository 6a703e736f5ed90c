// The VIP packs panel of VIP levels 3, 5, 7 and 10; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class UIOpenVipLayer : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    ~UIOpenVipLayer() override;
    static UIOpenVipLayer* create();
};

class UIOpenVipLayerLoader : public engine::ClassLoader<UIOpenVipLayerLoader, UIOpenVipLayer, engine::LayerLoader> {};

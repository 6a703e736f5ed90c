// The backpack window: props, rewards and materials; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "shop/RefreshItem.h"

class UIBackPackLayer : public engine::Layer,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner,
                        public RefreshItem {
public:
    static UIBackPackLayer* create();

    // The owned items changed: the grid is built again.
    void replaceItemCallBack() override;
};

class UIBackPackLayerLoader
    : public engine::ClassLoader<UIBackPackLayerLoader, UIBackPackLayer, engine::LayerLoader> {};

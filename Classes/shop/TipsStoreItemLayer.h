// The tip of goods in the older store: buy or give them; nothing on the live road opens it yet.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class TipsStoreItemLayer : public engine::Layer,
                           public engine::MemberVariableAssigner,
                           public engine::SelectorResolver {
public:
    static TipsStoreItemLayer* create();

    // Opens the buy-count tip of the goods.
    void on_btn_BuyItem(engine::Ref* sender, engine::ControlEvent event);
};

class TipsStoreItemLayerLoader
    : public engine::ClassLoader<TipsStoreItemLayerLoader, TipsStoreItemLayer, engine::LayerLoader> {};

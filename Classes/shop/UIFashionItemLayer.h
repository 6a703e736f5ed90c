// One outfit of the dress-up window; built beside the live road, laid out by nothing on it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "shop/RefreshAttire.h"

class UIFashionItemLayer : public engine::Layer,
                           public engine::MemberVariableAssigner,
                           public engine::SelectorResolver,
                           public RefreshAttire {
public:
    static UIFashionItemLayer* create();

    // An outfit was bought or worn: the cell shows the new state.
    void replaceAttireSucessCallBack() override;
};

class UIFashionItemLayerLoader
    : public engine::ClassLoader<UIFashionItemLayerLoader, UIFashionItemLayer, engine::LayerLoader> {};

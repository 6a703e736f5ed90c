// The dress-up window: outfits to buy and wear; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "shop/RefreshAttire.h"

class UIDressUpLayer : public engine::Layer,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner,
                       public RefreshAttire {
public:
    UIDressUpLayer();
    ~UIDressUpLayer() override;
    static UIDressUpLayer* create();

    // An outfit was bought or worn: the window shows the new state.
    void replaceAttireSucessCallBack() override;
};

class UIDressUpLayerLoader : public engine::ClassLoader<UIDressUpLayerLoader, UIDressUpLayer, engine::LayerLoader> {};

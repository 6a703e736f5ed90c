// The older store: goods of four tabs as cells, inside the shared frame; opened from the feature menu's store button.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class StoreLayer : public engine::Layer,
                   public engine::MemberVariableAssigner,
                   public engine::SelectorResolver,
                   public engine::NodeLoaderListener {
public:
    StoreLayer();  // selects help page 3 of the shared frame
    // Takes the help button off the shared frame.
    void onExit() override;
    static StoreLayer* create();
};

class StoreLayerLoader : public engine::ClassLoader<StoreLayerLoader, StoreLayer, engine::LayerLoader> {};

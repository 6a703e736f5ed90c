// The ranking window, inside the shared frame; opened from the feature menu's ranking button.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class RankingLayer : public engine::Layer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    RankingLayer();  // selects help page 7 of the shared frame
    // Takes the help button off the shared frame.
    void onExit() override;
    static RankingLayer* create();
};

class RankingLayerLoader : public engine::ClassLoader<RankingLayerLoader, RankingLayer, engine::LayerLoader> {};

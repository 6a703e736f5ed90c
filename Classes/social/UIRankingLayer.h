// The newer ranking window; only the second main screen opens it, so nothing on the live road does.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"

// Read from "ranking.ccbi" (layout class "UIRankingLayer"). Its lists wait for the rankings subsystem and for its layout.
class UIRankingLayer : public engine::Layer {
public:
    static UIRankingLayer* create();
};

class UIRankingLayerLoader : public engine::ClassLoader<UIRankingLayerLoader, UIRankingLayer, engine::LayerLoader> {};

// The ranking notice panel: its layout only.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "events/SeasonalPanel.h"

// Read from "huodong2_tamselpaihangbang.ccbi" (layout class "UIRankActiveLayer"); binds nothing.
class UIRankActiveLayer : public SeasonalPanel {
public:
    static constexpr const char* kLayoutFile = "huodong2_tamselpaihangbang.ccbi";
    static constexpr const char* kClassName = "UIRankActiveLayer";

    static UIRankActiveLayer* create();
};

class UIRankActiveLayerLoader
    : public engine::ClassLoader<UIRankActiveLayerLoader, UIRankActiveLayer, engine::LayerLoader> {};

// The consecutive-login rewards window; its hub opener has no caller, so nothing on the live road opens it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class UILoginRewardsBgLayer : public engine::Layer,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner {
public:
    static UILoginRewardsBgLayer* create();

    // While on screen the hub's login-rewards flag is set.
    void onEnter() override;
    void onExit() override;
};

class UILoginRewardsBgLayerLoader
    : public engine::ClassLoader<UILoginRewardsBgLayerLoader, UILoginRewardsBgLayer, engine::LayerLoader> {};

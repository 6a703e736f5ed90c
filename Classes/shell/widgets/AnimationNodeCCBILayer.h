// Root of the one-shot animation layouts ("xin.ccbi", "dideng.ccbi") (class name "AnimationNodeCCBILayer").
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class AnimationNodeCCBILayer : public engine::Layer, public engine::SelectorResolver {
public:
    static constexpr const char* kClassName = "AnimationNodeCCBILayer";

    static AnimationNodeCCBILayer* create();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
};

class AnimationNodeCCBILayerLoader
    : public engine::ClassLoader<AnimationNodeCCBILayerLoader, AnimationNodeCCBILayer, engine::LayerLoader> {};

// Root of the one-shot animation layouts ("xin.ccbi", "dideng.ccbi") (class name "AnimationNodeCCBILayer").
#pragma once

#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"

class AnimationNodeCCBILayer : public engine::Layer, public engine::SelectorResolver {
public:
    static constexpr const char* kClassName = "AnimationNodeCCBILayer";

    static AnimationNodeCCBILayer* create();
};

class AnimationNodeCCBILayerLoader
    : public engine::ClassLoader<AnimationNodeCCBILayerLoader, AnimationNodeCCBILayer, engine::LayerLoader> {};

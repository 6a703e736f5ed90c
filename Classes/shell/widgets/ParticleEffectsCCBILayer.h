// Holder of particle systems and their timelines in effect layouts (class name "ParticleEffectsCCBILayer").
#pragma once

#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"

class ParticleEffectsCCBILayer : public engine::Layer, public engine::SelectorResolver {
public:
    static constexpr const char* kClassName = "ParticleEffectsCCBILayer";

    static ParticleEffectsCCBILayer* create();
};

class ParticleEffectsCCBILayerLoader
    : public engine::ClassLoader<ParticleEffectsCCBILayerLoader, ParticleEffectsCCBILayer, engine::LayerLoader> {};

// Holder of particle systems and their timelines in effect layouts (class name "ParticleEffectsCCBILayer").
#pragma once

#include "engine/Layer.h"
#include "engine/LayoutInterfaces.h"
#include "engine/NodeLoader.h"

// A layer that effect layouts can name as their root class, created by the reader through the
// loader declared below it. As a selector resolver it is also asked for the handlers of menu items
// and controls in the layout.
class ParticleEffectsCCBILayer : public engine::Layer, public engine::SelectorResolver {
public:
    // Loaders are registered under this name, so it must match the class name written in the
    // layout.
    static constexpr const char* kClassName = "ParticleEffectsCCBILayer";

    static ParticleEffectsCCBILayer* create();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
};

class ParticleEffectsCCBILayerLoader : public engine::ClassLoader<ParticleEffectsCCBILayer, engine::LayerLoader> {
public:
    static ParticleEffectsCCBILayerLoader* loader();
};

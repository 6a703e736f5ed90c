// A one-shot effect layout ("star_1.ccbi" to "star_5.ccbi", class name "Effect") that goes after 5 s.
#pragma once

#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"

class EffectCCBLayer : public engine::Layer,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner,
                       public engine::NodeLoaderListener {
public:
    static constexpr const char* kClassName = "Effect";
    static constexpr float kLifetime = 5.0f;

    static EffectCCBLayer* create();

    // Every member name is accepted and none kept; no handler resolves.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Particle systems among the direct children ride with their emitter; the layer goes after kLifetime.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Removes the layer with cleanup.
    void autoCloseSelf(float dt = 0);
};

class EffectCCBLayerLoader : public engine::ClassLoader<EffectCCBLayerLoader, EffectCCBLayer, engine::LayerLoader> {};

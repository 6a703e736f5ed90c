// One-shot effect layout.
#include "shell/widgets/EffectCCBLayer.h"

#include "engine/scene/ParticleSystem.h"

// Makes a layer that, once its layout is loaded, regroups its particle systems and schedules its
// own removal.
EffectCCBLayer* EffectCCBLayer::create() { return engine::createAutoreleased<EffectCCBLayer>(); }

bool EffectCCBLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return true; }

// The lifetime starts here and not in create, so a layer made without a layout is never scheduled
// to go.
void EffectCCBLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    for (engine::Node* child : getChildren())
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child))
            particles->setPositionType(engine::ParticlePositionType::Grouped);
    scheduleOnce(schedule_selector(EffectCCBLayer::autoCloseSelf), kLifetime);
}

void EffectCCBLayer::autoCloseSelf(float) { removeFromParentAndCleanup(true); }

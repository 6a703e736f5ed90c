// A particle effect that stays.
#include "shell/widgets/ParticleEffectsObject.h"

#include "engine/core/Ref.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/widgets/ParticleEffectsCCBILayer.h"

// Loads a layout under this node and starts its timeline. No delegate is set, so nothing here
// reacts when the timeline ends.
ParticleEffectsObject* ParticleEffectsObject::create() { return engine::createAutoreleased<ParticleEffectsObject>(); }

void ParticleEffectsObject::loadCCBI(const std::string& file) {
    engine::Node* root = GlobalWindows::openSubUI(file.c_str(), ParticleEffectsCCBILayer::kClassName,
                                                  ParticleEffectsCCBILayerLoader::loader(), this);
    if (!root) return;
    auto* manager = dynamic_cast<engine::AnimationManager*>(root->getUserObject());
    // On either early return the stored manager stays as it was, which is null if nothing was
    // loaded before.
    if (!manager) return;
    manager->runAnimationsForSequenceNamed("texiao1");
    m_animationManager = engine::RefPtr<engine::AnimationManager>(manager);
}

// The marker of a damaged furniture item: smoke and, for the owner, a repair button.
#include "club/DestroyObject.h"

#include "engine/layout/AnimationManager.h"
#include "shell/hub/Global.h"
#include "shell/widgets/ParticleEffectsCCBILayer.h"

DestroyObject* DestroyObject::create() { return engine::createAutoreleased<DestroyObject>(); }

void DestroyObject::makeAnimation() {
    engine::Node* smoke = Global::openSubUI(kSmokeLayout, ParticleEffectsCCBILayer::kClassName,
                                            ParticleEffectsCCBILayerLoader::loader(), this);
    if (!smoke) return;
    if (auto* manager = dynamic_cast<engine::AnimationManager*>(smoke->getUserObject()))
        manager->runAnimationsForSequenceNamed(kSmokeTimeline);
}

// A firework that goes once its timeline has played.
#include "shell/widgets/ParticleEffectsFireworksObject.h"

#include "engine/core/Ref.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/widgets/ParticleEffectsCCBILayer.h"

// Plays one layout and uses the end of its timeline as the signal to leave the parent. loadCCBI
// finds the animation manager on the layout's root and registers this node as its delegate, and
// the destructor undoes that link.
ParticleEffectsFireworksObject* ParticleEffectsFireworksObject::create() {
    return engine::createAutoreleased<ParticleEffectsFireworksObject>();
}

ParticleEffectsFireworksObject::~ParticleEffectsFireworksObject() {
    // The manager may outlive this node if something else holds it, so the link is cut, but only
    // if it still points here.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void ParticleEffectsFireworksObject::loadCCBI(const std::string& file) {
    engine::Node* root = GlobalWindows::openSubUI(file.c_str(), ParticleEffectsCCBILayer::kClassName,
                                                  ParticleEffectsCCBILayerLoader::loader(), this);
    if (!root) return;
    auto* manager = dynamic_cast<engine::AnimationManager*>(root->getUserObject());
    if (!manager) return;
    // Set before the timeline starts, so its end is reported here.
    manager->setDelegate(this);
    manager->runAnimationsForSequenceNamed("texiao1");
    m_animationManager = engine::RefPtr<engine::AnimationManager>(manager);
}

void ParticleEffectsFireworksObject::completedAnimationSequenceNamed(const char*) {
    removeFromParentAndCleanup(true);  // may release this
}

// One firework of the fireworks show: plays its layout's "texiao1" timeline once, then removes itself.
#pragma once

#include <string>

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Node.h"

class ParticleEffectsFireworksObject : public engine::Node, public engine::AnimationManagerDelegate {
public:
    static ParticleEffectsFireworksObject* create();
    ~ParticleEffectsFireworksObject() override;

    // Reads the layout (its "ParticleEffectsCCBILayer" nodes by their loader) under this node and starts
    // "texiao1"; a file that cannot be read adds nothing.
    void loadCCBI(const std::string& file);
    void completedAnimationSequenceNamed(const char* name) override;

    engine::AnimationManager* getAnimationManager() const { return m_animationManager.get(); }

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
};

// A particle effect layout that plays its "texiao1" timeline and stays.
#pragma once

#include <string>

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Node.h"

class ParticleEffectsObject : public engine::Node {
public:
    static ParticleEffectsObject* create();

    // Reads the layout under this node and starts "texiao1"; a file that cannot be read adds nothing.
    void loadCCBI(const std::string& file);

    engine::AnimationManager* getAnimationManager() const { return m_animationManager.get(); }

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
};

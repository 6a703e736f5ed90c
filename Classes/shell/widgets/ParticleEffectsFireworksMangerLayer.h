// A fireworks show: one random firework every 0.1 s up to a count; the layer goes some 2 s after the last.
#pragma once

#include "engine/scene/Layer.h"

class ParticleEffectsFireworksMangerLayer : public engine::Layer {
public:
    static ParticleEffectsFireworksMangerLayer* create(int count);
    using engine::Layer::init;
    bool init(int count);

    // The 0.1 s tick: launches while fewer than the count were launched; removes the layer once the ticks
    // pass the count by more than 20.
    void update(float dt) override;
    // Completion hook of the show; nothing is left to do when a firework ends.
    void playAnimationOver() {}

    int getCount() const { return m_count; }
    int getTicks() const { return m_ticks; }

private:
    int m_count = 0;
    int m_ticks = 0;
};

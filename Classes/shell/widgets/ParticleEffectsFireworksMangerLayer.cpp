// Fireworks show.
#include "shell/widgets/ParticleEffectsFireworksMangerLayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "shell/widgets/ParticleEffectsFireworksObject.h"

// Launches fireworks from a timer and then removes itself. init stores the count and starts the
// tick; each update adds at most one firework as a child, and m_ticks drives both the launches and
// the end.
ParticleEffectsFireworksMangerLayer* ParticleEffectsFireworksMangerLayer::create(int count) {
    return engine::createAutoreleased<ParticleEffectsFireworksMangerLayer>(count);
}

bool ParticleEffectsFireworksMangerLayer::init(int count) {
    if (!engine::Layer::init()) return false;
    m_count = count;
    schedule(schedule_selector(ParticleEffectsFireworksMangerLayer::update), 0.1f);
    return true;
}

void ParticleEffectsFireworksMangerLayer::update(float) {
    static const char* const kFiles[] = {"fireworks1.ccbi", "fireworks2.ccbi", "fireworks3.ccbi"};
    if (m_ticks < m_count) {
        ParticleEffectsFireworksObject* firework = ParticleEffectsFireworksObject::create();
        firework->loadCCBI(kFiles[engine::Random::next() % 3]);
        // With non-negative random numbers x lies in 150 to 799 and y in 150 to 499.
        float x = static_cast<float>(150 + engine::Random::next() % 650);
        float y = static_cast<float>(150 + engine::Random::next() % 350);
        firework->setPosition(x, y);
        // A firework whose layout failed to load is added too; it has no timeline to end it, so it
        // stays until this layer goes.
        addChild(firework);
    }
    engine::RefPtr<ParticleEffectsFireworksMangerLayer> self(this);  // the removal below may drop the last other one
    // With a count of 3, ticks 0 to 2 launch and tick 24 ends the show.
    if (m_ticks - m_count > 20) {
        unschedule(schedule_selector(ParticleEffectsFireworksMangerLayer::update));
        engine::log(engine::LogLevel::Debug, "结束烟火");
        removeFromParentAndCleanup(true);
    }
    ++m_ticks;
    engine::log(engine::LogLevel::Debug, "烟火%d", m_ticks);
}

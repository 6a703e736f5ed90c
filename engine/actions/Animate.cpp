// Sprite-frame animation action.
#include "engine/actions/Animate.h"

#include <cmath>

#include "engine/core/Array.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// Returns null when there is no animation. The new object is deleted directly on that path,
// because it joins the autorelease pool further down.
Animate* Animate::create(Animation* animation) {
    auto* a = new Animate();
    if (!a->initWithAnimation(animation)) {
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

Animate::~Animate() {
    if (m_animation) m_animation->release();
    if (m_originalFrame) m_originalFrame->release();
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    setAnimation(animation);
    return true;
}

// A null animation leaves the current one in place. The new one is retained before the old one is
// released, so setting the same animation again cannot destroy it in between.
void Animate::setAnimation(Animation* animation) {
    if (!animation) return;
    animation->retain();
    if (m_animation) m_animation->release();
    m_animation = animation;
    initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    m_splitTimes.clear();
    // Each frame starts where the delays before it end: delays of 1, 1 and 2 units give 0, 0.25
    // and 0.5. With a total of 0 every start is 0, so the first update runs through to the last
    // frame.
    float units = 0;
    float total = animation->getTotalDelayUnits();
    for (const AnimationFrame* f : animation->getFrames()) {
        m_splitTimes.push_back(total > 0 ? units / total : 0);
        units += f->getDelayUnits();
    }
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_nextFrame = 0;
    m_executedLoops = 0;
    // A frame kept from an earlier run is let go first, so a restart remembers what the sprite
    // shows now.
    if (m_originalFrame) m_originalFrame->release();
    m_originalFrame = nullptr;
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite && m_animation->getRestoreOriginalFrame()) {
        m_originalFrame = sprite->displayFrame();
        if (m_originalFrame) m_originalFrame->retain();
    }
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    if (sprite && m_originalFrame && m_animation->getRestoreOriginalFrame()) sprite->setDisplayFrame(m_originalFrame);
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    if (!sprite || !m_animation) return;
    const auto& frames = m_animation->getFrames();
    unsigned int loops = m_animation->getLoops();
    // With 2 loops, t = 0.75 becomes 1.5: loop 1, halfway through. At t = 1 the scaling is
    // skipped, since wrapping would give 0; t stays 1 and the current loop plays out to its last
    // frame.
    if (t < 1.0f) {
        t *= static_cast<float>(loops);
        auto loop = static_cast<unsigned int>(t);
        if (loop > m_executedLoops) {
            m_nextFrame = 0;
            m_executedLoops = loop;
        }
        t = std::fmod(t, 1.0f);
    }
    // A long step can pass several frames; each is set in turn and the last one reached stays.
    for (std::size_t i = m_nextFrame; i < frames.size(); ++i) {
        if (m_splitTimes[i] > t) break;
        sprite->setDisplayFrame(frames[i]->getSpriteFrame());
        m_nextFrame = i + 1;
    }
}

Animate* Animate::reverse() const {
    Animation* reversed = m_animation->clone();
    Animation* a = Animation::create();
    const auto& frames = reversed->getFrames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) a->addFrame(*it);
    a->setDelayPerUnit(m_animation->getDelayPerUnit());
    a->setLoops(m_animation->getLoops());
    a->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(a);
}

Animate* Animate::clone() const { return create(m_animation->clone()); }

}  // namespace engine

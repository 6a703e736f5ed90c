// Timeline playback: values are interpolated per track from the elapsed director time.
#include "engine/layout/AnimationManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrameApplier.h"

namespace engine {
namespace {
const char* kTickKey = "timeline";

AnimationManager::Keyframe currentValue(Node* n, AnimationManager::Property p) {
    AnimationManager::Keyframe k;
    switch (p) {
        case AnimationManager::Property::Position: k.numbers = {n->getPositionX(), n->getPositionY()}; break;
        case AnimationManager::Property::Scale: k.numbers = {n->getScaleX(), n->getScaleY()}; break;
        case AnimationManager::Property::Opacity: k.numbers = {float(n->getOpacity())}; break;
        case AnimationManager::Property::Visible:
            k.numbers = {n->isVisible() ? 1.0f : 0.0f};
            k.instant = true;
            break;
        case AnimationManager::Property::Rotation: k.numbers = {n->getRotation()}; break;
        case AnimationManager::Property::Color:
            k.numbers = {float(n->getColor().r), float(n->getColor().g), float(n->getColor().b)};
            break;
        case AnimationManager::Property::SpriteFrame: k.instant = true; break;
    }
    return k;
}

float at(const std::vector<float>& v, std::size_t i) { return i < v.size() ? v[i] : (v.empty() ? 0 : v.back()); }

void apply(Node* n, AnimationManager::Property p, const AnimationManager::Keyframe& a,
           const AnimationManager::Keyframe& b, float f) {
    auto mix = [&](std::size_t i) { return at(a.numbers, i) + (at(b.numbers, i) - at(a.numbers, i)) * f; };
    auto byte = [](float v) { return static_cast<unsigned char>(std::clamp(v, 0.0f, 255.0f)); };
    switch (p) {
        case AnimationManager::Property::Position: n->setPosition(mix(0), mix(1)); break;
        case AnimationManager::Property::Scale:
            n->setScaleX(mix(0));
            n->setScaleY(b.numbers.size() > 1 || a.numbers.size() > 1 ? mix(1) : mix(0));
            break;
        case AnimationManager::Property::Opacity: n->setOpacity(byte(mix(0))); break;
        case AnimationManager::Property::Visible:
            n->setVisible((f >= 1 ? at(b.numbers, 0) : at(a.numbers, 0)) != 0);
            break;
        case AnimationManager::Property::Rotation: n->setRotation(mix(0)); break;
        case AnimationManager::Property::Color: n->setColor(Color3B(byte(mix(0)), byte(mix(1)), byte(mix(2)))); break;
        case AnimationManager::Property::SpriteFrame: {
            const std::string& name = f >= 1 ? b.text : a.text;
            if (!name.empty()) applySpriteFrame(n, name);
            break;
        }
    }
}

}  // namespace

AnimationManager::AnimationManager() = default;

AnimationManager::~AnimationManager() {
    Director::getInstance()->getScheduler()->unschedule(kTickKey, this);
    for (Sequence& s : m_sequences)
        for (Track& t : s.tracks)
            if (t.node && t.node != m_root) t.node->release();
}

void AnimationManager::addSequence(Sequence sequence) {
    for (Track& t : sequence.tracks)
        if (t.node && t.node != m_root) t.node->retain();
    m_byName.emplace(sequence.name, static_cast<int>(m_sequences.size()));
    m_sequences.push_back(std::move(sequence));
}

int AnimationManager::findByName(const std::string& name) const {
    auto found = m_byName.find(name);
    return found == m_byName.end() ? -1 : found->second;
}

void AnimationManager::runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tween) {
    int i = findByName(name);
    if (i < 0) {
        log(LogLevel::Warn, "timeline \"%s\" not found", name.c_str());
        return;
    }
    start(i, tween);
}

void AnimationManager::runAnimationsForSequenceIdTweenDuration(int id, float tween) {
    for (std::size_t i = 0; i < m_sequences.size(); ++i) {
        if (m_sequences[i].id == id) {
            start(static_cast<int>(i), tween);
            return;
        }
    }
    log(LogLevel::Warn, "timeline id %d not found", id);
}

void AnimationManager::runAnimationsForSequenceIndex(int index, float tween) {
    if (index < 0 || index >= static_cast<int>(m_sequences.size())) {
        log(LogLevel::Warn, "timeline index %d out of range", index);
        return;
    }
    start(index, tween);
}

void AnimationManager::setAnimationCompletedCallback(Ref* target, SEL_CallFunc callback) {
    m_callbackTarget = target;
    m_callback = callback;
}

void AnimationManager::stop() {
    m_running = -1;
    m_runningName.clear();
    Director::getInstance()->getScheduler()->unschedule(kTickKey, this);
}

void AnimationManager::start(int index, float tween) {
    m_running = index;
    m_runningName = m_sequences[static_cast<std::size_t>(index)].name;
    m_elapsed = 0;
    m_tween = std::max(0.0f, tween);
    m_tweenStarts.clear();
    for (const Track& t : m_sequences[static_cast<std::size_t>(index)].tracks)
        m_tweenStarts.push_back(t.node ? currentValue(t.node, t.property) : Keyframe());
    m_cursors.assign(m_tweenStarts.size(), 0);
    applyAt(0);
    // Not retaining: the manager lives with its root and unschedules itself when destroyed.
    Director::getInstance()->getScheduler()->schedule([this](float dt) { tick(dt); }, this, kTickKey, 0, kRepeatForever,
                                                      0, false);
}

void AnimationManager::applyAt(float time) {
    // m_cursors is per running sequence; nothing here starts another one.
    const Sequence& seq = m_sequences[static_cast<std::size_t>(m_running)];
    for (std::size_t ti = 0; ti < seq.tracks.size(); ++ti) {
        const Track& track = seq.tracks[ti];
        if (!track.node || track.keyframes.empty()) continue;
        if (time < m_tween) {
            apply(track.node, track.property, m_tweenStarts[ti], track.keyframes.front(), time / m_tween);
            continue;
        }
        float t = time - m_tween;
        const auto& keys = track.keyframes;
        if (t <= keys.front().time) {
            apply(track.node, track.property, keys.front(), keys.front(), 1);
            continue;
        }
        std::size_t& k = m_cursors[ti];
        if (keys[k].time > t) k = 0;  // a step back in time (never in a run) searches again
        while (k + 1 < keys.size() && keys[k + 1].time <= t) ++k;
        if (k + 1 >= keys.size()) {
            apply(track.node, track.property, keys.back(), keys.back(), 1);
            continue;
        }
        const Keyframe& a = keys[k];
        const Keyframe& b = keys[k + 1];
        float span = b.time - a.time;
        float f = a.instant || span <= 0 ? 0 : (t - a.time) / span;
        apply(track.node, track.property, a, b, f);
    }
}

void AnimationManager::tick(float dt) {
    if (m_running < 0) return;
    RefPtr<AnimationManager> self(this);  // the delegate may drop the last other reference
    m_elapsed += dt;
    const Sequence& seq = m_sequences[static_cast<std::size_t>(m_running)];
    float total = seq.duration + m_tween;
    if (m_elapsed + 1e-6f < total) {
        applyAt(m_elapsed);
        return;
    }
    applyAt(total);
    std::string name = seq.name;
    std::string next = seq.next;
    stop();
    if (m_delegate) m_delegate->completedAnimationSequenceNamed(name.c_str());
    if (m_callbackTarget && m_callback) (m_callbackTarget.get()->*m_callback)();
    if (!next.empty() && m_running < 0) runAnimationsForSequenceNamed(next);
}

}  // namespace engine

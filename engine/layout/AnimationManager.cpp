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
// Plays timelines by setting node properties from the keyframes around the elapsed time.
// addSequence flattens the tracks into lanes and keys, with one span per sequence at the same
// index as in m_sequences. The run methods resolve a name, id or index and call start, which
// resets the cursors, copies a small timeline into the manager's own arrays, applies the first
// frame and makes sure tick is scheduled. tick calls applyAt until duration plus tween has passed,
// then stops, notifies the delegate and the callback, and chains to the next sequence unless one
// of them started another.
const char* kTickKey = "timeline";

// An index past the end repeats the last number, so a keyframe holding just 2 reads as 2, 2, 2; an
// empty one reads as zeros.
float at(const std::vector<float>& v, std::size_t i) { return i < v.size() ? v[i] : (v.empty() ? 0 : v.back()); }

}  // namespace

AnimationManager::Key AnimationManager::keyOf(const Keyframe& keyframe) {
    Key k;
    k.time = keyframe.time;
    for (std::size_t i = 0; i < 3; ++i) k.v[i] = at(keyframe.numbers, i);
    k.instant = keyframe.instant;
    k.several = keyframe.numbers.size() > 1;
    // The key points into the keyframe instead of copying the text, so a keyframe with a frame
    // name must outlive its key.
    k.text = keyframe.text.empty() ? nullptr : &keyframe.text;
    return k;
}

AnimationManager::Key AnimationManager::currentValue(const Node* n, Property p) {
    Keyframe k;  // its text stays empty, so the key names no frame
    switch (p) {
        case Property::Position: k.numbers = {n->getPositionX(), n->getPositionY()}; break;
        case Property::Scale: k.numbers = {n->getScaleX(), n->getScaleY()}; break;
        case Property::Opacity: k.numbers = {float(n->getOpacity())}; break;
        case Property::Visible:
            k.numbers = {n->isVisible() ? 1.0f : 0.0f};
            k.instant = true;
            break;
        case Property::Rotation: k.numbers = {n->getRotation()}; break;
        case Property::Color:
            k.numbers = {float(n->getColor().r), float(n->getColor().g), float(n->getColor().b)};
            break;
        // The current frame has no name to read, so during a tween apply finds a null text and
        // leaves the sprite as it is.
        case Property::SpriteFrame: k.instant = true; break;
    }
    return keyOf(k);
}

void AnimationManager::apply(Node* n, Property p, const Key& a, const Key& b, float f) {
    auto mix = [&](std::size_t i) { return a.v[i] + (b.v[i] - a.v[i]) * f; };
    // Clamping comes first because converting a float outside the range of the byte is undefined;
    // the fraction is then cut off, so 254.9 gives 254.
    auto byte = [](float v) { return static_cast<unsigned char>(std::clamp(v, 0.0f, 255.0f)); };
    switch (p) {
        case Property::Position: n->setPosition(mix(0), mix(1)); break;
        case Property::Scale:
            n->setScaleX(mix(0));
            // One number scales both axes, two scale them apart. From a single 2 to the pair 4, 6
            // at f = 0.5, x is 3 and y is 2 + (6 - 2) * 0.5 = 4.
            n->setScaleY(b.several || a.several ? mix(1) : mix(0));
            break;
        case Property::Opacity: n->setOpacity(byte(mix(0))); break;
        // There is nothing between shown and hidden, so the value of a holds until f reaches 1.
        // Sprite frames switch the same way.
        case Property::Visible: n->setVisible((f >= 1 ? b.v[0] : a.v[0]) != 0); break;
        case Property::Rotation: n->setRotation(mix(0)); break;
        case Property::Color: n->setColor(Color3B(byte(mix(0)), byte(mix(1)), byte(mix(2)))); break;
        case Property::SpriteFrame: {
            const std::string* name = f >= 1 ? b.text : a.text;
            if (name) applySpriteFrame(n, *name);
            break;
        }
    }
}

AnimationManager::AnimationManager() = default;

AnimationManager::~AnimationManager() {
    // The scheduled lambda holds a plain this, so the timer must be gone before the object is.
    Director::getInstance()->getScheduler()->unschedule(kTickKey, this);
    for (Sequence& s : m_sequences)
        for (Track& t : s.tracks)
            if (t.node && t.node != m_root) t.node->release();
}

void AnimationManager::addSequence(Sequence sequence) {
    // The destructor makes the same comparison to decide what to release, so m_root must not
    // change once sequences have been added, or retains and releases no longer match.
    for (Track& t : sequence.tracks)
        if (t.node && t.node != m_root) t.node->retain();
    Span span;
    // Asked before the sequence is stored. With two sequences of one name, the name finds the
    // first; the later one is reached by index, or by an id of its own.
    span.firstOfName = findByName(sequence.name) < 0;
    span.nameHash = std::hash<std::string>{}(sequence.name);
    m_sequences.push_back(std::move(sequence));
    // The keys point at the frame names of the stored sequence, whose keyframes never move again.
    span.firstLane = static_cast<std::uint32_t>(m_lanes.size());
    for (const Track& t : m_sequences.back().tracks) {
        // Every lane therefore has at least one key, which applyAt relies on when it reads the
        // first and the last.
        if (!t.node || t.keyframes.empty()) continue;
        Lane lane;
        lane.node = t.node;
        lane.property = t.property;
        lane.firstKey = static_cast<std::uint32_t>(m_keys.size());
        lane.keyCount = static_cast<std::uint32_t>(t.keyframes.size());
        for (const Keyframe& k : t.keyframes) m_keys.push_back(keyOf(k));
        m_lanes.push_back(lane);
    }
    span.laneCount = static_cast<std::uint32_t>(m_lanes.size()) - span.firstLane;
    m_spans.push_back(span);
}

int AnimationManager::findByName(const std::string& name) const {
    const std::size_t hash = std::hash<std::string>{}(name);
    for (std::size_t i = 0; i < m_spans.size(); ++i)
        if (m_spans[i].nameHash == hash && m_spans[i].firstOfName && m_sequences[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void AnimationManager::runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tween) {
    // A figure mostly plays again the timeline it played last, whose copy it still holds.
    int i = m_copiedIndex >= 0 && m_copiedSpan.firstOfName && name == m_copiedName ? m_copiedIndex : findByName(name);
    if (i < 0) {
        log(LogLevel::Warn, "timeline \"%s\" not found", name.c_str());
        return;
    }
    start(i, tween);
}

void AnimationManager::runAnimationsForSequenceIdTweenDuration(int id, float tween) {
    // The first sequence with the id wins when several carry it.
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
    // Nodes keep the values last applied, and the copied timeline stays, so starting it again is
    // still cheap.
    m_running = -1;
    m_runningName.clear();
    Director::getInstance()->getScheduler()->unschedule(kTickKey, this);
}

void AnimationManager::start(int index, float tween) {
    const auto at = static_cast<std::size_t>(index);
    const bool wasRunning = m_running >= 0;
    m_running = index;
    m_elapsed = 0;
    m_tween = std::max(0.0f, tween);
    // Refilled below with one value per lane, in lane order, because applyAt looks it up by lane
    // index. Without a tween it stays empty and is not read, as no time is below 0.
    m_tweenStarts.clear();
    if (index == m_copiedIndex) {
        // Its lanes and keys are still in the copy: nothing elsewhere in memory is read.
        m_runningName = m_copiedName;
        m_run = m_copiedSpan;
        m_runDuration = m_copiedDuration;
        m_runCopied = true;
        for (std::uint32_t li = 0; li < m_run.laneCount; ++li) {
            Lane& lane = m_copiedLanes[li];
            lane.cursor = 0;
            if (m_tween > 0) m_tweenStarts.push_back(currentValue(lane.node, lane.property));
        }
    } else {
        m_runningName = m_sequences[at].name;
        m_run = m_spans[at];
        m_runDuration = m_sequences[at].duration;
        std::uint32_t keys = 0;
        for (std::uint32_t i = m_run.firstLane; i < m_run.firstLane + m_run.laneCount; ++i) {
            Lane& lane = m_lanes[i];
            lane.cursor = 0;
            keys += lane.keyCount;
            // Without a tween no frame eases from the current values, so they are not read.
            if (m_tween > 0) m_tweenStarts.push_back(currentValue(lane.node, lane.property));
        }
        // A timeline too large for the copy plays from m_lanes and m_keys directly, and the copy
        // of an earlier one is kept.
        m_runCopied = m_run.laneCount <= kCopiedLanes && keys <= kCopiedKeys;
        if (m_runCopied) {
            std::uint32_t first = 0;
            for (std::uint32_t li = 0; li < m_run.laneCount; ++li) {
                Lane lane = m_lanes[m_run.firstLane + li];
                std::copy_n(m_keys.begin() + lane.firstKey, lane.keyCount, m_copiedKeys + first);
                // Key positions are rebased to the copy: lanes with 3 and 2 keys start at 0 and 3
                // there, wherever they stood in m_keys.
                lane.firstKey = first;
                first += lane.keyCount;
                m_copiedLanes[li] = lane;
            }
            m_copiedIndex = index;
            m_copiedName = m_runningName;
            m_copiedSpan = m_run;
            m_copiedDuration = m_runDuration;
        }
    }
    // Shows the first frame at once instead of at the next tick; with a tween this sets the
    // current values again.
    applyAt(0);
    // Started over a running timeline, the tick timer is still there: looking it up is a cache miss per
    // figure. Not retaining: the manager lives with its root and unschedules itself when destroyed.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // The timer can be reused only if it belongs to the same scheduler and nothing was cleared
    // since it was made; otherwise it may be gone and is scheduled anew.
    if (wasRunning && scheduler == m_tickScheduler && Scheduler::clearings() == m_tickClearings) return;
    scheduler->schedule([this](float dt) { tick(dt); }, this, kTickKey, 0, kRepeatForever, 0, false);
    m_tickScheduler = scheduler;
    m_tickClearings = Scheduler::clearings();
}

void AnimationManager::applyAt(float time) {
    // The cursors are per running sequence; nothing here starts another one.
    Lane* lanes = m_runCopied ? m_copiedLanes : m_lanes.data() + m_run.firstLane;
    const Key* allKeys = m_runCopied ? m_copiedKeys : m_keys.data();
    for (std::uint32_t li = 0; li < m_run.laneCount; ++li) {
        Lane& lane = lanes[li];
        const Key* keys = allKeys + lane.firstKey;
        const Key& front = keys[0];
        const Key& back = keys[lane.keyCount - 1];
        if (time < m_tween) {
            // Eases from the values read in start to the first key: 0.2 into a tween of 0.5 gives
            // f = 0.4.
            apply(lane.node, lane.property, m_tweenStarts[li], front, time / m_tween);
            continue;
        }
        float t = time - m_tween;
        if (t <= front.time) {
            // Until its own time comes the first key holds. Passing it twice with f = 1 also makes
            // the switching properties take it.
            apply(lane.node, lane.property, front, front, 1);
            continue;
        }
        std::uint32_t& k = lane.cursor;
        // The cursor remembers the key reached last, so a forward run does not search from the
        // start on every tick.
        if (keys[k].time > t) k = 0;  // a step back in time (never in a run) searches again
        while (k + 1 < lane.keyCount && keys[k + 1].time <= t) ++k;
        if (k + 1 >= lane.keyCount) {
            apply(lane.node, lane.property, back, back, 1);
            continue;
        }
        const Key& a = keys[k];
        const Key& b = keys[k + 1];
        float span = b.time - a.time;
        // With keys at 0, 1 and 3 and t = 2, the cursor stands on the key at 1 and f is (2 - 1) /
        // (3 - 1) = 0.5. An instant key gives 0, which holds its value until the next key.
        float f = a.instant || span <= 0 ? 0 : (t - a.time) / span;
        apply(lane.node, lane.property, a, b, f);
    }
}

void AnimationManager::tick(float dt) {
    if (m_running < 0) return;
    RefPtr<AnimationManager> self(this);  // the delegate may drop the last other reference
    m_elapsed += dt;
    float total = m_runDuration + m_tween;
    // The small margin keeps float rounding in the summed steps from costing one more tick at the
    // end.
    if (m_elapsed + 1e-6f < total) {
        applyAt(m_elapsed);
        return;
    }
    // Uses the exact end instead of the elapsed time, so a long last step does not overshoot.
    applyAt(total);
    const int done = m_running;
    const Sequence& seq = m_sequences[static_cast<std::size_t>(done)];
    // A sequence that chains to another (most loop on themselves) finds it once, not at every completion.
    const bool chained = !seq.next.empty();
    int next = kUnresolved;
    std::string nextName;
    if (chained) {
        Span& span = m_spans[static_cast<std::size_t>(done)];
        if (span.next == kUnresolved) span.next = findByName(seq.next);
        next = span.next;
        if (next == kUnresolved) nextName = seq.next;  // looked up again after the callbacks, which may add it
    }
    // Copied because a callback may add a sequence, which can move m_sequences and leave seq
    // dangling.
    std::string name = seq.name;
    // Stopping before the callbacks lets the check after them tell whether one of them started a
    // timeline, which then takes precedence over the chained one.
    stop();
    if (m_delegate) m_delegate->completedAnimationSequenceNamed(name.c_str());
    if (m_callbackTarget && m_callback) (m_callbackTarget.get()->*m_callback)();
    if (!chained || m_running >= 0) return;
    if (next != kUnresolved) start(next, 0);
    else runAnimationsForSequenceNamed(nextName);
}

}  // namespace engine

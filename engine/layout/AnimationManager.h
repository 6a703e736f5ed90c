// Named timelines of a layout: keyframed node properties played over director time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"

namespace engine {

class Node;
class Scheduler;

class AnimationManagerDelegate {
public:
    virtual ~AnimationManagerDelegate() = default;
    virtual void completedAnimationSequenceNamed(const char* name) = 0;
};

class AnimationManager : public Ref {
public:
    enum class Property { Position, Scale, Opacity, Visible, Rotation, SpriteFrame, Color };

    struct Keyframe {
        float time = 0;
        std::vector<float> numbers;  // position/scale x,y; opacity; rotation; colour r,g,b; visible 0/1
        std::string text;            // sprite frame name
        bool instant = false;        // holds its value until the next keyframe instead of easing to it
    };
    struct Track {
        Node* node = nullptr;  // retained unless it is the root
        Property property = Property::Position;
        std::vector<Keyframe> keyframes;
    };
    struct Sequence {
        std::string name;
        int id = 0;
        float duration = 0;
        std::string next;  // played when this one completes; empty for none
        std::vector<Track> tracks;
    };

    AnimationManager();
    ~AnimationManager() override;

    void setRootNode(Node* root) { m_root = root; }
    Node* getRootNode() const { return m_root; }
    // The layout file the root was read from; empty for a layout read from text.
    void setLayoutFile(std::string file) { m_layoutFile = std::move(file); }
    const std::string& getLayoutFile() const { return m_layoutFile; }
    // Takes the sequence; the tracks' nodes are retained (except the root) for the manager's life.
    void addSequence(Sequence sequence);
    const std::vector<Sequence>& getSequences() const { return m_sequences; }
    void setAutoPlaySequenceId(int id) { m_autoPlayId = id; }
    int getAutoPlaySequenceId() const { return m_autoPlayId; }

    // Starts a timeline; with a tween, every track first eases from its current value to its first
    // keyframe over the tween. Unknown names are logged and ignored. Starting one stops the running one.
    void runAnimationsForSequenceNamed(const std::string& name) { runAnimationsForSequenceNamedTweenDuration(name, 0); }
    void runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tween);
    void runAnimationsForSequenceIdTweenDuration(int id, float tween);
    // Index into the sequences in file order.
    void runAnimationsForSequenceIndex(int index, float tween);
    // Empty when no timeline runs.
    const std::string& getRunningSequenceName() const { return m_runningName; }
    bool isRunning() const { return m_running >= 0; }
    void stop();

    // Not retained; told when any timeline completes (before a chained one starts).
    void setDelegate(AnimationManagerDelegate* delegate) { m_delegate = delegate; }
    AnimationManagerDelegate* getDelegate() const { return m_delegate; }
    // Also called on completion; the target is retained.
    void setAnimationCompletedCallback(Ref* target, SEL_CallFunc callback);

    // Frame step (registered with the scheduler while a timeline runs).
    void tick(float dt);

private:
    // What a frame reads, built once per sequence: the running sequence's lanes and their keys lie side by
    // side in two flat arrays, so a frame touches a few lines of its own manager and not the scattered
    // vectors of the sequences as read.
    struct Key {
        float time = 0;
        float v[3] = {0, 0, 0};  // numbers 0..2, a missing one repeating the last (0 with none)
        bool instant = false;
        bool several = false;               // more than one number
        const std::string* text = nullptr;  // the sprite frame name in m_sequences; null for none
    };
    struct Lane {  // a track with a node and keyframes
        Node* node = nullptr;
        Property property = Property::Position;
        std::uint32_t firstKey = 0, keyCount = 0;
        // The keyframe the last frame stood at: time only moves forward within a run, so a frame goes on
        // from there instead of searching the track from its start.
        std::uint32_t cursor = 0;
    };
    struct Span {
        std::size_t nameHash = 0;
        bool firstOfName = false;  // the one its name plays
        std::uint32_t firstLane = 0, laneCount = 0;
        int next = kUnresolved;  // index of the chained sequence once found
    };
    static constexpr int kUnresolved = -1;

    int findByName(const std::string& name) const;
    void start(int index, float tween);
    void applyAt(float time);
    static Key keyOf(const Keyframe& keyframe);
    static Key currentValue(const Node* node, Property property);
    static void apply(Node* node, Property property, const Key& a, const Key& b, float f);

    std::string m_layoutFile;
    Node* m_root = nullptr;
    std::vector<Sequence> m_sequences;
    std::vector<Span> m_spans;  // one per sequence
    std::vector<Lane> m_lanes;
    std::vector<Key> m_keys;
    int m_autoPlayId = -1;
    int m_running = -1;
    std::string m_runningName;
    float m_elapsed = 0;
    float m_tween = 0;
    Span m_run;  // the running sequence's span, and its length, kept here for its frames
    float m_runDuration = 0;
    // A small running sequence (most have one track of a few keys) is copied here when it starts, so that
    // its frames read only this object and the nodes, not arrays elsewhere in memory.
    static constexpr std::size_t kCopiedLanes = 2, kCopiedKeys = 6;
    bool m_runCopied = false;
    Lane m_copiedLanes[kCopiedLanes];
    Key m_copiedKeys[kCopiedKeys];
    // The sequence whose lanes and keys are in the copy (-1 for none), with what a start reads of it.
    int m_copiedIndex = -1;
    std::string m_copiedName;
    Span m_copiedSpan;
    float m_copiedDuration = 0;
    std::vector<Key> m_tweenStarts;
    // Where the tick timer was last scheduled, and the scheduler clearings then.
    const Scheduler* m_tickScheduler = nullptr;
    std::uint64_t m_tickClearings = 0;  // per lane of the running sequence, only with a tween
    AnimationManagerDelegate* m_delegate = nullptr;
    RefPtr<Ref> m_callbackTarget;
    SEL_CallFunc m_callback = nullptr;
};

}  // namespace engine

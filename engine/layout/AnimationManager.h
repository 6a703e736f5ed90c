// Named timelines of a layout: keyframed node properties played over director time.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"

namespace engine {

class Node;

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
    std::string m_layoutFile;
    int findByName(const std::string& name) const;
    void start(int index, float tween);
    void applyAt(float time);

    Node* m_root = nullptr;
    std::vector<Sequence> m_sequences;
    std::unordered_map<std::string, int> m_byName;  // the first sequence of each name
    int m_autoPlayId = -1;
    int m_running = -1;
    std::string m_runningName;
    float m_elapsed = 0;
    float m_tween = 0;
    std::vector<Keyframe> m_tweenStarts;  // one per track of the running sequence
    // Per track of the running sequence, the keyframe the last frame stood at: time only moves forward
    // within a run, so a frame goes on from there instead of searching the track from its start.
    std::vector<std::size_t> m_cursors;
    AnimationManagerDelegate* m_delegate = nullptr;
    RefPtr<Ref> m_callbackTarget;
    SEL_CallFunc m_callback = nullptr;
};

}  // namespace engine

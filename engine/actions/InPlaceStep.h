// What the action manager keeps of a running action so that a frame steps it without touching its objects.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// A tweened byte (opacity, a colour channel) at value v, rounded and held to 0..255.
inline unsigned char byteAt(float v) { return static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L)); }

class Action;
class ActionInterval;
class ActionManager;
class Node;

// A running action of a known shape - a tween (move, scale, rotate, fade or delay, bare or eased), or a
// sequence whose current child is one, either alone or inside a repeat-forever - is stepped from this
// record while no child, loop or the action itself ends in the step. The record then holds the elapsed
// times of the stepped objects, which see them again through refresh() whenever they are asked; any
// other step runs the objects themselves (after release()) and captures the record afresh.
class InPlaceStep {
public:
    // Reads the action's objects and marks them as kept by the manager; false (and nothing kept) for
    // any other shape, or when an object is kept by another record already. Whatever else changes a
    // kept object (a restart, a stop, a step or an update from elsewhere, a new ease parameter) makes
    // the record let go first, so an object shared with another action is stepped exactly as well.
    bool capture(Action* top, ActionManager* keeper);
    bool kept() const { return m_leaf != Leaf::None; }
    // One step of dt seconds, done as the objects would do it; false, with nothing changed, when a
    // child, a loop or the action ends in it.
    bool step(float dt);
    // Writes the elapsed times back into the objects.
    void refresh(Action* top) const;
    // Writes them back and lets go of the objects, which run themselves until the next capture.
    void release(Action* top);

private:
    enum class Leaf : std::uint8_t { None, Idle, Move, Scale, Rotate, Fade };
    enum class Ease : std::uint8_t {
        None,
        In,
        Out,
        InOut,
        SineIn,
        SineOut,
        SineInOut,
        ElasticIn,
        ElasticOut,
        ElasticInOut,
        BackIn,
        BackOut,
        BackInOut,
        BounceIn,
        BounceOut,
        BounceInOut
    };

    // The curve of an ease of one of the classes above, or None.
    static Ease easeOf(const Action* a);
    // Reads an eased or bare tween driven through update(t) into m_ease and the leaf fields.
    bool captureTween(ActionInterval* tween, ActionManager* keeper, const Action* top);
    void apply(float t) const;

    double m_foreverElapsed = 0;    // the repeat-forever around the stepped action
    double m_elapsed = 0;           // the stepped action
    double m_begin = 0, m_end = 0;  // a sequence's current child, from the sequence's start
    Node* m_target = nullptr;       // the tween's target, null for none
    float m_duration = 0;           // the stepped action
    float m_childDuration = 0;      // a sequence's current child
    float m_from[2] = {};           // the tween's start (x, y; one value; or a byte)
    float m_by[2] = {};             // and its change
    float m_easeParameter = 0;      // rate or period
    Leaf m_leaf = Leaf::None;
    Ease m_ease = Ease::None;
    bool m_forever = false;
    bool m_sequence = false;
    bool m_stepped = false;  // stepped since the capture, so the objects' first tick is over
};

}  // namespace engine

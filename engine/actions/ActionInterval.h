// Actions that take time: the interval base, property tweens, and the sequence, spawn and repeat combinators.
#pragma once

#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

class ActionManager;
class Array;

namespace detail {
// A child of a terminated list; nullptr and NULL (an integer constant on some compilers) end it.
template <class T>
FiniteTimeAction* asChild(T a) {
    if constexpr (std::is_pointer_v<T>) {
        static_assert(std::is_convertible_v<T, FiniteTimeAction*>, "children are finite-time actions");
        return a;
    } else {
        static_assert(std::is_null_pointer_v<T> || std::is_integral_v<T>, "children are finite-time actions");
        return nullptr;
    }
}

template <class... Rest>
std::vector<FiniteTimeAction*> untilNull(FiniteTimeAction* first, Rest... rest) {
    std::vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* a : {first, asChild(rest)...}) {
        if (!a) break;
        list.push_back(a);
    }
    return list;
}
}  // namespace detail

// An action stretched over a duration. Time starts when the action is run: the first step counts its
// whole dt, so an action of d seconds run before a step of d seconds has ended after that step.
// Subclasses only implement update(t); a frame animation (Animate) is one more subclass that picks
// its frame in update(t) and restores the original frame in stop().
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    bool init(float duration) { return initWithDuration(duration); }

    float getElapsed() const {
        refreshFromKeeper();
        return static_cast<float>(m_elapsed);
    }
    // True until the first step after startWithTarget has run.
    bool isFirstTick() const {
        refreshFromKeeper();
        return m_firstTick;
    }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    // Progress for the elapsed time, 1 once the duration is reached (within float noise).
    float progress() const;

    // For combinators: the count of starts, to notice a child's callback restarting the combinator.
    unsigned int startCount() const { return m_starts; }
    // True when a callback run by a child restarted this action or stopped it through the action
    // manager; a combinator then leaves the rest of the step alone.
    bool interrupted(unsigned int startsBefore) const;

    // While the action manager steps this action from its own record (InPlaceStep), the elapsed time
    // and first tick are read from there; a restart, a stop or a new parameter makes it let go first.
    void refreshFromKeeper() const {
        if (m_keeper) refreshKept();
    }
    void leaveKeeper() {
        if (m_keeper) leaveKept();
    }

    double m_elapsed = 0;  // summed in double so many small frames add up to the duration
    bool m_firstTick = true;
    unsigned int m_starts = 0;

private:
    friend class InPlaceStep;
    void refreshKept() const;
    void leaveKept();

    ActionManager* m_keeper = nullptr;  // the manager whose record steps this action
    const Action* m_keptIn = nullptr;   // the action it runs, of which this is a part
};

// Moves the target by a delta from wherever it is when the action starts.
class MoveBy : public ActionInterval {
public:
    friend class InPlaceStep;
    static MoveBy* create(float duration, const Point& delta);
    bool init(float duration, const Point& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    Point m_delta;
    Point m_start;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Point& position);
    bool init(float duration, const Point& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }

private:
    Point m_end;
};

// Parabolic hops: `jumps` arcs of `height` while travelling by delta.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Point& delta, float height, unsigned int jumps);
    bool init(float duration, const Point& delta, float height, unsigned int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Point m_delta;
    Point m_start;
    float m_height = 0;
    unsigned int m_jumps = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Point& position, float height, unsigned int jumps);
    bool init(float duration, const Point& position, float height, unsigned int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }

private:
    Point m_end;
};

class ScaleTo : public ActionInterval {
public:
    friend class InPlaceStep;
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    float m_endX = 1, m_endY = 1;
    float m_startX = 1, m_startY = 1;
    float m_deltaX = 0, m_deltaY = 0;
};

// Multiplies the scale the target has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    // Null for a zero factor, which has no inverse.
    ScaleBy* reverse() const override;
};

// Turns the short way round to an absolute angle in degrees.
class RotateTo : public ActionInterval {
public:
    friend class InPlaceStep;
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    float m_end = 0;
    float m_start = 0;
    float m_delta = 0;
};

class RotateBy : public ActionInterval {
public:
    friend class InPlaceStep;
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float m_delta = 0;
    float m_start = 0;
};

// Opacity from its value at start to a goal.
class FadeTo : public ActionInterval {
public:
    friend class InPlaceStep;
    static FadeTo* create(float duration, unsigned char opacity);
    bool init(float duration, unsigned char opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    unsigned char m_end = 255;
    unsigned char m_start = 255;
};

// From fully transparent to opaque.
class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    void update(float t) override;
    FadeIn* clone() const override;
    ActionInterval* reverse() const override;
};

// From opaque to fully transparent.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    void update(float t) override;
    FadeOut* clone() const override;
    ActionInterval* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, unsigned char r, unsigned char g, unsigned char b);
    bool init(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

private:
    Color3B m_end;
    Color3B m_start;
};

// Adds signed deltas to each channel, clamped to 0..255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, short dr, short dg, short db);
    bool init(float duration, short dr, short dg, short db);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

private:
    short m_dr = 0, m_dg = 0, m_db = 0;
    Color3B m_start;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
    DelayTime* clone() const override;
    DelayTime* reverse() const override { return clone(); }
};

// Drives a ProgressTarget (any other target is left alone) from its percentage at start to a goal.
// A full bar starts again from empty, so running ProgressTo(100) again refills it.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    bool init(float duration, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override;

private:
    float m_to = 0;
    float m_from = 0;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    bool init(float duration, float fromPercent, float toPercent);
    void update(float t) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

private:
    float m_from = 0;
    float m_to = 0;
};

// Orbits the target's camera on a sphere (radius, angle around z, angle around x, in degrees). The
// camera is not modelled headless; the action keeps its parameters and current values for inspection.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    bool init(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
              float deltaAngleX);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    OrbitCamera* clone() const override;
    OrbitCamera* reverse() const override;

    float getRadius() const { return m_radius; }
    float getDeltaRadius() const { return m_deltaRadius; }
    float getAngleZ() const { return m_angleZ; }
    float getDeltaAngleZ() const { return m_deltaAngleZ; }
    float getAngleX() const { return m_angleX; }
    float getDeltaAngleX() const { return m_deltaAngleX; }
    // Where the camera is now.
    float getCurrentRadius() const { return m_currentRadius; }
    float getCurrentAngleZ() const { return m_currentAngleZ; }
    float getCurrentAngleX() const { return m_currentAngleX; }
    float getProgress() const { return m_progress; }

private:
    float m_radius = 0, m_deltaRadius = 0;
    float m_angleZ = 0, m_deltaAngleZ = 0;
    float m_angleX = 0, m_deltaAngleX = 0;
    float m_currentRadius = 0, m_currentAngleZ = 0, m_currentAngleX = 0;
    float m_progress = 0;
};

// Runs its children one after another. Children start lazily, when their turn comes, so a move
// starts from wherever the previous child left the target. However long a step, every child passed
// gets update(1) and stop() exactly once, in order; a child that has ended is not entered again
// (eased progress that swings back only moves within the current child).
class Sequence : public ActionInterval {
public:
    friend class InPlaceStep;
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    // Null when a child is null.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithArray(const Array* actions);
    // The terminated form: children up to the first null, as in create(a, b, c, nullptr).
    template <class... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return create(detail::untilNull(first, rest...));
    }

    ~Sequence() override;
    bool init(std::span<FiniteTimeAction* const> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    // Each child reversed, last first; null when a child has no reverse.
    Sequence* reverse() const override;
    std::span<FiniteTimeAction* const> getActions() const { return {children(), m_count}; }

private:
    static Sequence* make(std::span<FiniteTimeAction* const> actions);
    // Takes the child at m_current, and its begin and end, into the fields a step reads, so a step
    // touches no list.
    void takeCurrent();
    FiniteTimeAction* const* children() const { return m_count > kHeld ? m_more.data() : m_held; }
    const double* ends() const { return m_count > kHeld ? m_moreEnds.data() : m_heldEnds; }
    void releaseChildren();

    // Most sequences have two or three children: they are held in the object itself, so that making and
    // stepping one reads no list elsewhere in memory. Longer ones keep all of theirs in m_more.
    static constexpr std::size_t kHeld = 3;
    FiniteTimeAction* m_held[kHeld] = {};  // retained
    double m_heldEnds[kHeld] = {};         // end time of each child from the sequence's start
    std::vector<FiniteTimeAction*> m_more;
    std::vector<double> m_moreEnds;
    std::size_t m_count = 0;
    std::size_t m_current = 0;            // first child that has not ended
    FiniteTimeAction* m_child = nullptr;  // the child at m_current, or null past the last
    double m_begin = 0, m_end = 0;        // the current child's begin and end
    bool m_currentStarted = false;
};

// Runs its children together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithArray(const Array* actions);
    template <class... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return create(detail::untilNull(first, rest...));
    }

    ~Spawn() override;
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    // Shorter children are delayed so that every reversed child ends together.
    Spawn* reverse() const override;

private:
    std::vector<FiniteTimeAction*> m_actions;  // retained
    std::vector<bool> m_ended;
};

// Runs an action `times` times in a row (0 runs nothing); each loop restarts it from where the
// target is, and every loop's end runs once however long the step.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;
    bool init(FiniteTimeAction* action, unsigned int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return m_inner; }
    unsigned int getTimes() const { return m_times; }

private:
    FiniteTimeAction* m_inner = nullptr;  // retained
    unsigned int m_times = 0;
    unsigned int m_loopsDone = 0;
    bool m_innerRunning = false;
};

// Restarts its action every time it ends, carrying the excess time into the next loop. Never done.
class RepeatForever : public ActionInterval {
public:
    friend class InPlaceStep;
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    bool init(ActionInterval* action);
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    ActionInterval* getInnerAction() const { return m_inner; }

private:
    ActionInterval* m_inner = nullptr;  // retained
};

}  // namespace engine

// Combinators: sequence, spawn, repeat and repeat-forever, driven through their children's update(t).
#include <algorithm>
#include <limits>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Array.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Runs groups of actions as one: in order, together, a set number of times or without end.
// Sequence, Spawn and Repeat turn progress t back into seconds on their own timeline and drive
// children through update(t), while RepeatForever passes raw dt to its child's step(). Children
// are retained, and flags record which have been started, so an early stop() closes only those.
// startCount() is read before children are called and given to interrupted() afterwards; when that
// is true the method returns without touching more state.
constexpr double kTimeEpsilon = 1e-6;
// Later than any end time, so at t = 1 every remaining child finishes whatever the rounding.
constexpr double kForever = std::numeric_limits<double>::infinity();

// Time from the combinator's start that progress t stands for; every child ends at t = 1.
double timeAt(float t, float duration) { return t >= 1.0f ? kForever : static_cast<double>(t) * duration; }

// Gathers nothing, only rejects nulls. It runs before init, which dereferences every child.
bool collect(std::span<FiniteTimeAction* const> in, const char* what) {
    for (FiniteTimeAction* a : in) {
        if (!a) {
            log(LogLevel::Error, "%s: a child action is null", what);
            return false;
        }
    }
    return true;
}

// Reports through ok because an empty list is also a valid result. A null array fails without a
// log line, and the returned pointers are not retained.
std::vector<FiniteTimeAction*> fromArray(const Array* actions, const char* what, bool* ok) {
    std::vector<FiniteTimeAction*> list;
    *ok = actions != nullptr;
    if (!actions) return list;
    for (Ref* r : *actions) {
        auto* a = dynamic_cast<FiniteTimeAction*>(r);
        if (!a) {
            log(LogLevel::Error, "%s: the array holds something that is not an action", what);
            *ok = false;
            return {};
        }
        list.push_back(a);
    }
    return list;
}

// The clones are autoreleased, so the new combinator has to retain them.
std::vector<FiniteTimeAction*> cloneAll(std::span<FiniteTimeAction* const> in) {
    std::vector<FiniteTimeAction*> out;
    out.reserve(in.size());
    for (FiniteTimeAction* a : in) out.push_back(a->clone());
    return out;
}

void releaseAll(std::vector<FiniteTimeAction*>& list) {
    for (FiniteTimeAction* a : list) a->release();
    list.clear();
}

}  // namespace

// ---- Sequence

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return make({actions.begin(), actions.size()});
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) { return make(actions); }

Sequence* Sequence::make(std::span<FiniteTimeAction* const> actions) {
    if (!collect(actions, "Sequence")) return nullptr;
    return createAutoreleased<Sequence>(actions);
}

Sequence* Sequence::createWithArray(const Array* actions) {
    bool ok = false;
    std::vector<FiniteTimeAction*> list = fromArray(actions, "Sequence", &ok);
    return ok ? create(list) : nullptr;
}

Sequence::~Sequence() { releaseChildren(); }

void Sequence::releaseChildren() {
    for (FiniteTimeAction* a : getActions()) a->release();
    m_count = 0;
    m_more.clear();
    m_moreEnds.clear();
}

bool Sequence::init(std::span<FiniteTimeAction* const> actions) {
    // Retained before the old ones go, in case they are among them.
    for (FiniteTimeAction* a : actions) a->retain();
    releaseChildren();
    m_count = actions.size();
    // Up to kHeld children fit inside the object; a longer list moves both children and end times
    // to the vectors.
    if (m_count > kHeld) {
        m_more.assign(actions.begin(), actions.end());
        m_moreEnds.resize(m_count);
    } else {
        std::copy(actions.begin(), actions.end(), m_held);
    }
    double* end = m_count > kHeld ? m_moreEnds.data() : m_heldEnds;
    double total = 0;
    // Stores running totals: durations 1, 2 and 0.5 give ends 1, 3 and 3.5.
    for (std::size_t i = 0; i < m_count; ++i) end[i] = total += actions[i]->getDuration();
    m_current = 0;
    takeCurrent();
    return initWithDuration(static_cast<float>(total));
}

// Caches the current child and its time span. With ends 1, 3 and 3.5, index 1 gives the span 1 to
// 3. Past the last child m_child becomes null, which is what ends the loop in update().
void Sequence::takeCurrent() {
    const bool any = m_current < m_count;
    m_child = any ? children()[m_current] : nullptr;
    m_begin = m_current == 0 || m_current > m_count ? 0.0 : ends()[m_current - 1];
    m_end = any ? ends()[m_current] : 0.0;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    takeCurrent();
    // No child starts here; update() starts each one when its turn comes.
    m_currentStarted = false;
}

void Sequence::stop() {
    // At most one child is running at a time, the current one, so it alone needs stopping.
    if (m_currentStarted && m_current < m_count) children()[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

// One call may finish several children. With durations 1 and 2, t = 0.5 means 1.5 seconds: the
// first child gets update(1) and stop(), then the second starts and gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(float t) {
    leaveKeeper();
    const double now = timeAt(t, m_duration);
    const unsigned int starts = startCount();
    while (m_child) {
        // Holds the child for this pass, since its own calls may lead to the sequence releasing
        // it.
        RefPtr<FiniteTimeAction> child(m_child);
        const double begin = m_begin;
        if (!m_currentStarted) {
            // Set before the call, so a stop() made from inside startWithTarget still reaches this
            // child.
            m_currentStarted = true;
            child->startWithTarget(m_target);
            if (interrupted(starts)) return;
        }
        // The epsilon keeps a rounding error from holding a child open for another step.
        if (now + kTimeEpsilon >= m_end) {
            child->update(1.0f);
            if (interrupted(starts)) return;
            child->stop();
            ++m_current;
            takeCurrent();
            m_currentStarted = false;
            continue;
        }
        const double d = child->getDuration();
        // A child without duration has no fraction to receive, and dividing by zero is avoided.
        if (d > 0) child->update(static_cast<float>((now - begin) / d));
        return;
    }
}

Sequence* Sequence::clone() const { return Sequence::create(cloneAll(getActions())); }

// Reverses each child and their order; one child without a reverse makes the whole result null.
Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    const std::span<FiniteTimeAction* const> actions = getActions();
    for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return Sequence::create(reversed);
}

// ---- Spawn

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    if (!collect(actions, "Spawn")) return nullptr;
    return createAutoreleased<Spawn>(actions);
}

Spawn* Spawn::createWithArray(const Array* actions) {
    bool ok = false;
    std::vector<FiniteTimeAction*> list = fromArray(actions, "Spawn", &ok);
    return ok ? create(list) : nullptr;
}

Spawn::~Spawn() { releaseAll(m_actions); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    releaseAll(m_actions);
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        a->retain();
        m_actions.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    // Marked as ended until started, so stop() on a spawn that never ran touches no child.
    m_ended.assign(m_actions.size(), true);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const unsigned int starts = startCount();
    // Each mark is cleared just before its child starts. If a start interrupts the loop, the later
    // children still count as ended and are not stopped.
    m_ended.assign(m_actions.size(), true);
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        m_ended[i] = false;
        m_actions[i]->startWithTarget(target);
        if (interrupted(starts)) return;
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_ended[i]) m_actions[i]->stop();
        m_ended[i] = true;
    }
    ActionInterval::stop();
}

// Children share one clock and end separately. With durations 1 and 3, t = 0.5 means 1.5 seconds:
// the first finishes and is skipped from then on, the second gets 1.5 / 3 = 0.5.
void Spawn::update(float t) {
    const double now = timeAt(t, m_duration);
    const unsigned int starts = startCount();
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (m_ended[i]) continue;
        RefPtr<FiniteTimeAction> child(m_actions[i]);
        const double d = child->getDuration();
        if (now + kTimeEpsilon >= d) {
            child->update(1.0f);
            if (interrupted(starts)) return;
            child->stop();
            m_ended[i] = true;
        } else {
            child->update(static_cast<float>(now / d));
            if (interrupted(starts)) return;
        }
    }
}

Spawn* Spawn::clone() const { return Spawn::create(cloneAll(m_actions)); }

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* a : m_actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        float wait = m_duration - a->getDuration();
        // Children that ended early must begin late in reverse: beside a child of 3 seconds, one
        // of 1 second waits 2 and then runs back.
        if (wait > 0) r = Sequence::createWithTwoActions(DelayTime::create(wait), r);
        reversed.push_back(r);
    }
    return Spawn::create(reversed);
}

// ---- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        log(LogLevel::Error, "Repeat: the action is null");
        return nullptr;
    }
    return createAutoreleased<Repeat>(action, times);
}

Repeat::~Repeat() {
    if (m_inner) m_inner->release();
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times) {
    // Retaining first keeps the action alive when it is already the inner one.
    action->retain();
    if (m_inner) m_inner->release();
    m_inner = action;
    m_times = times;
    // Zero times gives zero duration, and update() then never starts the inner action.
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_loopsDone = 0;
    m_innerRunning = false;
}

void Repeat::stop() {
    if (m_innerRunning) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double now = timeAt(t, m_duration);
    const double loop = m_inner->getDuration();
    const unsigned int starts = startCount();
    // Keeps the inner action alive if a callback makes the repeat drop it.
    RefPtr<FiniteTimeAction> inner(m_inner);
    while (m_loopsDone < m_times) {
        if (!m_innerRunning) {
            m_innerRunning = true;
            inner->startWithTarget(m_target);
            if (interrupted(starts)) return;
        }
        const double begin = loop * m_loopsDone;
        if (now + kTimeEpsilon >= begin + loop) {
            inner->update(1.0f);
            if (interrupted(starts)) return;
            inner->stop();
            m_innerRunning = false;
            // Counting loops also ends the work at t = 1, where the time is infinite.
            ++m_loopsDone;
            continue;
        }
        inner->update(static_cast<float>((now - begin) / loop));
        return;
    }
}

Repeat* Repeat::clone() const { return Repeat::create(m_inner->clone(), m_times); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = m_inner->reverse();
    return r ? Repeat::create(r, m_times) : nullptr;
}

// ---- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log(LogLevel::Error, "RepeatForever: the action is null");
        return nullptr;
    }
    return createAutoreleased<RepeatForever>(action);
}

RepeatForever::~RepeatForever() {
    if (m_inner) m_inner->release();
}

bool RepeatForever::init(ActionInterval* action) {
    action->retain();
    if (m_inner) m_inner->release();
    m_inner = action;
    // The duration is that of a single pass.
    return initWithDuration(action->getDuration());
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Started at once, unlike in Repeat, because step() forwards to the inner action without
    // starting it first.
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

// Steps the inner action and restarts it whenever it is done, so a long dt can cover several
// passes.
void RepeatForever::step(float dt) {
    leaveKeeper();
    m_firstTick = false;
    m_elapsed += dt;
    const unsigned int starts = startCount();
    RefPtr<ActionInterval> inner(m_inner);
    inner->step(dt);
    if (interrupted(starts)) return;
    while (inner->isDone()) {
        // Read before the restart resets the progress. A pass of 0.5 that reached 0.6 leaves 0.1,
        // which is stepped into the next pass so that loops do not drift.
        const float excess = inner->getElapsed() - inner->getDuration();
        inner->stop();
        inner->startWithTarget(m_target);
        if (interrupted(starts)) return;
        // A loop that takes no time runs once per step instead of spinning for ever.
        if (inner->getDuration() <= kTimeEpsilon) return;
        // An action that is done before its full duration would give a negative excess, so it is
        // held at zero.
        inner->step(std::max(0.0f, excess));
        if (interrupted(starts)) return;
    }
}

RepeatForever* RepeatForever::clone() const { return RepeatForever::create(m_inner->clone()); }

// Loops the reversed inner action, or returns null when it has no reverse.
RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? RepeatForever::create(r) : nullptr;
}

}  // namespace engine

// Frame scheduler with bounded catch-up: a large step fires a timer once per elapsed interval, up to a cap.
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Runs per-frame updates and interval timers, and carries functions from other threads to the
// thread that drains them. Timers and updates sit in flat lists that the tick walks, while
// m_targets indexes the live ones by target for lookup, pause and removal. Removal only marks an
// entry dead and takes it out of the index; purgeDead later drops it from the list, which keeps
// positions stable while update is walking. Targets and callbacks are let go of late, because
// destroying them can call back into the scheduler.
struct Scheduler::Timer {
    Ref* target = nullptr;
    SEL_SCHEDULE selector = nullptr;
    std::function<void(float)> callback;
    std::string key;
    bool retained = false;
    double interval = 0;
    double delay = 0;
    unsigned int repeat = kRepeatForever;
    unsigned int timesExecuted = 0;
    double elapsed = 0;
    bool useDelay = false;
    bool paused = false;
    bool dead = false;
};

// Allocated singly and deleted by purgeDead. Until then a killed entry stays in m_updates with
// dead set, and its target pointer must not be followed.
struct Scheduler::UpdateEntry {
    Ref* target = nullptr;
    int priority = 0;
    // Breaks ties between equal priorities: the entry created earlier runs first.
    unsigned long order = 0;
    bool paused = false;
    bool dead = false;
};

void Scheduler::TimerList::push_back(Timer* t) {
    if (m_spill.empty()) {
        if (m_count < 2) {
            m_inline[m_count++] = t;
            return;
        }
        // The third timer moves the two inline ones over first, so the list is held either inline
        // or in m_spill, never split between them, and keeps its order.
        m_spill.assign(m_inline, m_inline + m_count);
        m_count = 0;
    }
    m_spill.push_back(t);
}

void Scheduler::TimerList::erase(const Timer* t) {
    if (!m_spill.empty()) {
        std::erase(m_spill, t);
        // Back in place once they fit, so the place never holds timers the list let go of.
        if (m_spill.size() <= 2) {
            m_count = m_spill.size();
            std::copy(m_spill.begin(), m_spill.end(), m_inline);
            m_spill.clear();
        }
        return;
    }
    for (std::size_t i = 0; i < m_count; ++i) {
        if (m_inline[i] != t) continue;
        // Shifts the later timer down instead of swapping, so the order of scheduling survives.
        for (std::size_t j = i + 1; j < m_count; ++j) m_inline[j - 1] = m_inline[j];
        m_inline[--m_count] = nullptr;
        return;
    }
}

namespace {
constexpr std::size_t kTimerChunk = 256;
// Accumulated float steps (0.1 + 0.1 + ...) fall just short of the interval; treat them as reached.
constexpr double kEpsilon = 1e-6;
unsigned long g_updateOrder = 0;
std::uint64_t g_clearings = 0;
}  // namespace

Scheduler::Scheduler() = default;

// The timer handed out is in its default state, either fresh from a chunk or reset by recycle, so
// callers set only the fields they need. Its address stays valid when m_timerChunks grows, as only
// the owning pointers move.
Scheduler::Timer* Scheduler::newTimer() {
    if (m_freeTimers.empty()) {
        m_timerChunks.push_back(std::make_unique<Timer[]>(kTimerChunk));
        Timer* chunk = m_timerChunks.back().get();
        // Handed out from the chunk's start, as the free list is taken from its back.
        for (std::size_t i = kTimerChunk; i-- > 0;) m_freeTimers.push_back(chunk + i);
    }
    Timer* t = m_freeTimers.back();
    m_freeTimers.pop_back();
    return t;
}

// In place of deleting it: its callback and captures are destroyed here, as deleting it did.
void Scheduler::recycle(Timer* t) {
    *t = Timer();
    m_freeTimers.push_back(t);
}

Scheduler::~Scheduler() {
    unscheduleAll();
    purgeDead();
}

// A non-null key searches the callback timers, which are told apart by having no selector;
// otherwise the selector is compared. Dead timers are not found, because killing one removes it
// from its target's entries.
Scheduler::Timer* Scheduler::findTimer(const Ref* target, SEL_SCHEDULE selector, const std::string* key) const {
    const TargetEntries* found = m_targets.find(target);
    if (!found) return nullptr;
    for (Timer* t : found->timers)
        if (key ? (!t->selector && t->key == *key) : (t->selector == selector)) return t;
    return nullptr;
}

void Scheduler::dropTargetIfEmpty(const Ref* target) {
    const TargetEntries* found = m_targets.find(target);
    if (found && found->timers.empty() && !found->update) m_targets.erase(target);
}

void Scheduler::killTimer(Timer* t, Released& released) {
    // A second kill does nothing, so m_deadTimers counts each dead entry once.
    if (t->dead) return;
    t->dead = true;
    ++m_deadTimers;
    if (TargetEntries* found = m_targets.find(t->target)) {
        found->timers.erase(t);
        // May erase the map entry and shift others, so found must not be used after this.
        dropTargetIfEmpty(t->target);
    }
    // During a tick this timer may be inside its own callback, and taking the function away would
    // destroy it while it runs.
    if (m_ticking) return;  // the purge at the end of the tick lets go of them
    if (t->retained) released.targets.push_back(t->target);
    // The reference now belongs to released; with the flag left set, purgeDead would release the
    // target a second time.
    t->retained = false;
    released.callbacks.push_back(std::move(t->callback));
}

void Scheduler::Released::finish() {
    // Destroying captures or releasing a target may destroy objects that call back into the scheduler;
    // everything is consistent by now.
    callbacks.clear();
    for (Ref* r : targets) r->release();
    targets.clear();
}

void Scheduler::killUpdate(UpdateEntry* u) {
    if (u->dead) return;
    u->dead = true;
    ++m_deadUpdates;
    if (TargetEntries* found = m_targets.find(u->target); found && found->update == u) {
        found->update = nullptr;
        dropTargetIfEmpty(u->target);
    }
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                                 bool paused) {
    if (!selector || !target) return;
    // Rescheduling changes only these three settings: time already elapsed, the firing count and
    // the paused state carry on, and the paused argument is not applied.
    if (Timer* t = findTimer(target, selector, nullptr)) {
        t->interval = interval;
        t->repeat = repeat;
        t->delay = delay;
        return;
    }
    Timer* t = newTimer();
    t->target = target;
    t->selector = selector;
    t->retained = true;
    // Balanced by a single release, made either through Released or by purgeDead.
    target->retain();
    t->interval = interval;
    t->repeat = repeat;
    t->delay = delay;
    t->useDelay = delay > 0;
    t->paused = paused;
    m_timers.push_back(t);
    m_targets[target].timers.push_back(t);
}

void Scheduler::schedule(std::function<void(float)> callback, Ref* target, const std::string& key, float interval,
                         unsigned int repeat, float delay, bool paused) {
    if (!callback) return;
    if (Timer* t = findTimer(target, nullptr, &key)) {
        t->callback = std::move(callback);
        t->interval = interval;
        t->repeat = repeat;
        t->delay = delay;
        return;
    }
    // selector and retained keep their defaults: the null selector marks this as a callback timer,
    // and the false flag means the target is never released on its behalf.
    Timer* t = newTimer();
    t->target = target;
    t->callback = std::move(callback);
    t->key = key;
    t->interval = interval;
    t->repeat = repeat;
    t->delay = delay;
    t->useDelay = delay > 0;
    t->paused = paused;
    m_timers.push_back(t);
    m_targets[target].timers.push_back(t);
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, Ref* target) {
    // Holds its own copies of what the timer owned, since purgeIfSparse may recycle that timer
    // before finish runs.
    Released released;
    if (Timer* t = findTimer(target, selector, nullptr)) killTimer(t, released);
    purgeIfSparse();
    released.finish();
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    Released released;
    if (Timer* t = findTimer(target, nullptr, &key)) killTimer(t, released);
    purgeIfSparse();
    released.finish();
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return findTimer(target, selector, nullptr) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    return findTimer(target, nullptr, &key) != nullptr;
}

void Scheduler::scheduleUpdateForTarget(Ref* target, int priority, bool paused) {
    if (!target) return;
    // The reference holds only until the next insert into or erase from m_targets, so nothing
    // between here and the last use of entries may touch the map.
    TargetEntries& entries = m_targets[target];
    if (UpdateEntry* u = entries.update) {
        if (u->priority != priority) {
            u->priority = priority;
            m_updatesDirty = true;
        }
        return;
    }
    auto* u = new UpdateEntry();
    u->target = target;
    u->priority = priority;
    u->order = ++g_updateOrder;
    u->paused = paused;
    m_updates.push_back(u);
    entries.update = u;
    m_updatesDirty = true;
}

void Scheduler::unscheduleUpdateForTarget(const Ref* target) {
    if (TargetEntries* found = m_targets.find(target); found && found->update) killUpdate(found->update);
    purgeIfSparse();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    TargetEntries* found = m_targets.find(target);
    if (!found) return;
    // Killing the last timer drops the entries: work on a copy.
    const std::vector<Timer*> timers(found->timers.begin(), found->timers.end());
    // Can erase the target's entry when it has no timers, so found is not read again below.
    if (UpdateEntry* update = found->update) killUpdate(update);
    Released released;
    for (Timer* t : timers) killTimer(t, released);
    purgeIfSparse();
    released.finish();
}

std::uint64_t Scheduler::clearings() { return g_clearings; }

void Scheduler::unscheduleAll() {
    ++g_clearings;
    // The index goes at once, so lookups find nothing even when the dead entries have to wait for
    // the end of a tick.
    m_targets.clear();
    for (Timer* t : m_timers)
        if (!t->dead) {
            t->dead = true;
            ++m_deadTimers;
        }
    for (UpdateEntry* u : m_updates)
        if (!u->dead) {
            u->dead = true;
            ++m_deadUpdates;
        }
    if (!m_ticking) purgeDead();
}

void Scheduler::pauseTarget(Ref* target) {
    TargetEntries* found = m_targets.find(target);
    if (!found) return;
    // Sets flags on the entries that exist now; one scheduled later for this target follows its
    // own paused argument.
    for (Timer* t : found->timers) t->paused = true;
    if (found->update) found->update->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    TargetEntries* found = m_targets.find(target);
    if (!found) return;
    for (Timer* t : found->timers) t->paused = false;
    if (found->update) found->update->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    const TargetEntries* found = m_targets.find(target);
    if (!found) return false;
    // The first timer answers for the target; the update entry is consulted only when there are no
    // timers.
    if (!found->timers.empty()) return found->timers.front()->paused;
    return found->update && found->update->paused;
}

void Scheduler::purgeIfSparse() {
    if (m_ticking) return;
    const std::size_t dead = m_deadTimers + m_deadUpdates;
    // A purge walks both lists whole, so it waits until at least 64 entries are dead and they make
    // up half or more of the total: 100 dead of 180 are purged, 64 of 200 are left.
    if (dead >= 64 && dead * 2 >= m_timers.size() + m_updates.size()) purgeDead();
}

void Scheduler::purgeDead() {
    // Releasing a retained target may destroy it, and its destructor may call back in here:
    // collect first, then release.
    std::vector<Ref*> toRelease;
    // remove_if applies the predicate once to each element, which the recycling here and the
    // delete below depend on.
    auto timerEnd = std::remove_if(m_timers.begin(), m_timers.end(), [&](Timer* t) {
        if (!t->dead) return false;
        // Read before recycle, which resets the timer and its target pointer.
        if (t->retained) toRelease.push_back(t->target);
        recycle(t);
        return true;
    });
    m_timers.erase(timerEnd, m_timers.end());
    auto updEnd = std::remove_if(m_updates.begin(), m_updates.end(), [](UpdateEntry* u) {
        if (!u->dead) return false;
        delete u;
        return true;
    });
    m_updates.erase(updEnd, m_updates.end());
    // Zeroed before the releases, so that a destructor calling back in sees counts that match the
    // lists.
    m_deadTimers = 0;
    m_deadUpdates = 0;
    for (Ref* r : toRelease) r->release();
}

void Scheduler::update(float rawDt) {
    double dt = static_cast<double>(rawDt) * m_timeScale;
    m_ticking = true;
    Released unused;  // killing during the tick defers the releases to the purge below

    if (m_updatesDirty) {
        std::stable_sort(m_updates.begin(), m_updates.end(), [](const UpdateEntry* a, const UpdateEntry* b) {
            return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
        });
        // Cleared before any callback runs, so a priority change or a new update made during this
        // tick is sorted at the next one.
        m_updatesDirty = false;
    }
    // Entries added during the tick are appended (nothing leaves the lists before the purge), so walking
    // only as far as the lists reached when the tick began leaves them for the next one.
    const std::size_t updates = m_updates.size(), timers = m_timers.size();
    for (std::size_t i = 0; i < updates; ++i) {
        // Indexed rather than iterated, because a callback may append to the list and reallocate
        // it.
        UpdateEntry* u = m_updates[i];
        // Checked when the entry's turn comes, so a pause or removal by an earlier callback takes
        // effect within the same tick.
        if (u->dead || u->paused) continue;
        u->target->update(static_cast<float>(dt));
    }

    for (std::size_t i = 0; i < timers; ++i) {
        Timer* t = m_timers[i];
        if (t->dead || t->paused) continue;
        // Keeps the target alive while its own callback may unschedule it.
        RefPtr<Ref> guard(t->retained ? t->target : nullptr);
        unsigned int firedThisStep = 0;
        auto fire = [&](double arg) {
            ++firedThisStep;
            if (t->selector) (t->target->*(t->selector))(static_cast<float>(arg));
            else t->callback(static_cast<float>(arg));
            ++t->timesExecuted;
            // The count includes the firing just made, so repeat 0 ends after one firing and
            // repeat 2 after three.
            if (t->repeat != kRepeatForever && t->timesExecuted > t->repeat) killTimer(t, unused);
        };
        t->elapsed += dt;
        if (t->useDelay) {
            if (t->elapsed + kEpsilon < t->delay) continue;
            // Time beyond the delay counts toward the first interval. With delay 1, interval 0.5
            // and a step of 1.7, the timer fires with 1, has 0.7 left, fires again with 0.5 and
            // keeps 0.2.
            t->elapsed -= t->delay;
            t->useDelay = false;
            fire(t->delay);
            // An every-frame timer has had its firing for this step; falling through would fire it
            // twice.
            if (t->interval <= 0) {
                t->elapsed = 0;
                continue;
            }
        }
        if (t->interval <= 0) {
            t->elapsed = 0;
            if (!t->dead) fire(dt);
            continue;
        }
        // Dead and paused are tested again before each firing, since the callback itself may have
        // unscheduled or paused the timer.
        while (!t->dead && !t->paused && t->elapsed + kEpsilon >= t->interval) {
            if (firedThisStep >= kMaxTimerFiresPerStep) {
                // The rest of the backlog is dropped; the timer keeps its phase within the interval.
                t->elapsed = std::fmod(t->elapsed, t->interval);
                break;
            }
            t->elapsed -= t->interval;
            fire(t->interval);
        }
        // The epsilon lets a timer fire slightly early, which can leave elapsed just below zero.
        if (t->elapsed < 0) t->elapsed = 0;
    }

    m_ticking = false;
    if (m_deadTimers + m_deadUpdates > 0) purgeDead();
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_mainQueue.push_back(std::move(function));
}

void Scheduler::drainMainThreadQueue() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        batch.swap(m_mainQueue);
    }
    // Runs without the lock, so a function may queue another without deadlocking; that one waits
    // for the next drain.
    for (auto& f : batch) f();
}

void Scheduler::discardMainThreadQueue() {
    // Declared before the lock so that it is destroyed after the unlock: a capture's destructor
    // may then queue a function without deadlocking.
    std::vector<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(m_queueMutex);
    dropped.swap(m_mainQueue);
}

}  // namespace engine

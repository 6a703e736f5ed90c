// Frame scheduler: per-target timers and updates, driven only by the director's frame step.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/PointerMap.h"
#include "engine/core/Selectors.h"

namespace engine {

constexpr unsigned int kRepeatForever = 0xfffffffe;
// The most times one timer fires in one step. A step longer than this many intervals (the app back from the
// background, a stalled frame) fires the timer this often and drops the rest of the missed intervals, keeping
// the timer's phase, rather than firing once per missed interval (a cap on the catch-up per step, as game
// engines cap their fixed steps per frame).
constexpr unsigned int kMaxTimerFiresPerStep = 8;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    // Fires selector every interval seconds (0 = every frame) after delay, repeat+1 times in all
    // (kRepeatForever for ever). Scheduling the same target and selector again only updates it.
    // The target is retained until the timer ends or is unscheduled.
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                          bool paused);
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
        scheduleSelector(selector, target, interval, kRepeatForever, 0.0f, paused);
    }
    // The same for a callback identified by (target, key); the target is not retained.
    void schedule(std::function<void(float)> callback, Ref* target, const std::string& key, float interval,
                  unsigned int repeat, float delay, bool paused);
    void unscheduleSelector(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isScheduled(const std::string& key, const Ref* target) const;

    // Calls target->update(dt) every frame; lower priority runs first. The target is not retained.
    void scheduleUpdateForTarget(Ref* target, int priority, bool paused);
    void unscheduleUpdateForTarget(const Ref* target);

    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();
    // Grows whenever any scheduler drops all its timers at once, so that an owner of one timer may tell it
    // is still there without looking it up.
    static std::uint64_t clearings();
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Time scale applied to dt (1 by default).
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    // Queues a function for the main thread; safe from any thread. Drained once per frame step.
    void performFunctionInMainThread(std::function<void()> function);
    // Runs what the other threads queued so far (called by the director's step).
    void drainMainThreadQueue();
    // Drops what was queued without running it (the director's reset).
    void discardMainThreadQueue();

    // Advances every timer and update by dt (scaled): updates run first, by priority, then the timers in the
    // order they were scheduled. A timer fires once per interval that elapsed, at most kMaxTimerFiresPerStep
    // times in one step (its delayed first firing counts). Timers added during the tick fire from the next tick.
    void update(float dt);

private:
    struct Timer;
    struct UpdateEntry;
    // A target's live timers in the order scheduled. Most targets have one or two, held in place, so a
    // timeline that stops and starts again at every loop allocates nothing.
    class TimerList {
    public:
        Timer* const* begin() const { return m_spill.empty() ? m_inline : m_spill.data(); }
        Timer* const* end() const { return begin() + size(); }
        std::size_t size() const { return m_spill.empty() ? m_count : m_spill.size(); }
        bool empty() const { return size() == 0; }
        Timer* front() const { return *begin(); }
        void push_back(Timer* t);
        void erase(const Timer* t);

    private:
        Timer* m_inline[2] = {nullptr, nullptr};
        std::size_t m_count = 0;      // of m_inline, while m_spill is empty
        std::vector<Timer*> m_spill;  // all of them, once there are more than fit in place
    };
    // A target's live timers and its live update, so that finding, adding and removing one costs only
    // that target.
    struct TargetEntries {
        TimerList timers;
        UpdateEntry* update = nullptr;
    };
    Timer* newTimer();
    void recycle(Timer* t);
    Timer* findTimer(const Ref* target, SEL_SCHEDULE selector, const std::string* key) const;
    // What a removal outside a tick lets go of once the scheduler is consistent again.
    struct Released {
        std::vector<Ref*> targets;
        std::vector<std::function<void(float)>> callbacks;
        void finish();
    };
    // Takes the timer out of its target's entries; outside a tick its target and callback go into
    // `released`, to be let go of at once, as a removal always did. The dead entry leaves the list at the
    // next purge.
    void killTimer(Timer* t, Released& released);
    void killUpdate(UpdateEntry* u);
    void dropTargetIfEmpty(const Ref* target);
    void purgeDead();
    // Outside a tick, once dead entries outnumber the live ones.
    void purgeIfSparse();

    // Pause state lives on each entry, so a target unknown to the scheduler leaves no trace.
    std::vector<Timer*> m_timers;
    std::vector<UpdateEntry*> m_updates;
    PointerMap<const Ref*, TargetEntries> m_targets;
    // Timers live side by side in chunks and are reused, not allocated one by one.
    std::vector<std::unique_ptr<Timer[]>> m_timerChunks;
    std::vector<Timer*> m_freeTimers;
    std::size_t m_deadTimers = 0;
    std::size_t m_deadUpdates = 0;
    bool m_ticking = false;
    bool m_updatesDirty = false;
    float m_timeScale = 1.0f;

    std::mutex m_queueMutex;
    std::vector<std::function<void()>> m_mainQueue;
};

}  // namespace engine

// Timers with intervals, repeats, delays and large steps; updates and pausing; the main-thread queue.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Counter : Node {
    int ticks = 0;
    int updates = 0;
    std::vector<float> args;
    std::vector<std::string>* trace = nullptr;
    std::string name;
    void tick(float dt) {
        ++ticks;
        args.push_back(dt);
    }
    void selfCancel(float) {
        ++ticks;
        unschedule(schedule_selector(Counter::selfCancel));
    }
    void update(float) override {
        ++updates;
        if (trace) trace->push_back(name);
    }
};

class SchedulerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director()->runWithScene(scene);
        step(0);
    }
    Counter* addCounter() {
        auto* c = new Counter();
        c->autorelease();
        scene->addChild(c);
        return c;
    }
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(SchedulerTest, TimersFireByIntervalRepeatAndDelay) {
    struct Case {
        float interval;
        unsigned repeat;
        float delay;
        float stepDt;
        int steps;
        int expected;
    } cases[] = {
        {0.1f, kRepeatForever, 0, 0.1f, 10, 10},  // one per step
        {0.1f, kRepeatForever, 0, 0.8f, 1, 8},    // one larger step catches up
        {0.1f, kRepeatForever, 0, 1.0f, 1, 8},    // ... at most kMaxTimerFiresPerStep times
        {0.04f, kRepeatForever, 0, 1.0f / 60, 60, 25}, {1.0f, 2, 0, 1.0f, 10, 3},  // repeat 2 = three firings
        {0.5f, kRepeatForever, 2.0f, 0.5f, 4, 1},                                  // the delay firing only
        {0.5f, kRepeatForever, 2.0f, 0.5f, 6, 3},      {0, 0, 3.0f, 1.0f, 10, 1},  // schedule once
        {0, kRepeatForever, 0, 0.25f, 7, 7},                                       // every frame
    };
    for (const Case& c : cases) {
        Counter* counter = addCounter();
        counter->schedule(schedule_selector(Counter::tick), c.interval, c.repeat, c.delay);
        step(c.stepDt, c.steps);
        EXPECT_EQ(counter->ticks, c.expected) << "interval " << c.interval << " delay " << c.delay;
        counter->removeFromParent();
    }
}

TEST_F(SchedulerTest, ALongStepFiresEachTimerAtMostTheCapAndKeepsItsPhase) {
    static_assert(kMaxTimerFiresPerStep == 8);
    Counter* everySecond = addCounter();
    Counter* delayed = addCounter();
    Counter* limited = addCounter();
    everySecond->schedule(schedule_selector(Counter::tick), 1.0f);
    delayed->schedule(schedule_selector(Counter::tick), 1.0f, kRepeatForever, 30.0f);
    limited->schedule(schedule_selector(Counter::tick), 1.0f, 9, 0);  // ten firings in all

    step(60.5f);  // back from the background
    EXPECT_EQ(everySecond->ticks, 8);
    EXPECT_EQ(delayed->ticks, 8);  // the delayed firing counts towards the cap
    EXPECT_EQ(limited->ticks, 8);
    EXPECT_EQ(everySecond->args, std::vector<float>(8, 1.0f));

    // Half an interval was left over: the next half second completes it.
    step(0.4f);
    EXPECT_EQ(everySecond->ticks, 8);
    step(0.1f);
    EXPECT_EQ(everySecond->ticks, 9);
    EXPECT_EQ(delayed->ticks, 9);
    step(1.0f, 3);
    EXPECT_EQ(everySecond->ticks, 12);
    EXPECT_EQ(limited->ticks, 10);  // its repeat count still ends it
}

TEST_F(SchedulerTest, SchedulingTwiceLeavesOneTimer) {
    Counter* c = addCounter();
    c->schedule(schedule_selector(Counter::tick), 1.0f);
    c->schedule(schedule_selector(Counter::tick), 0.5f);
    step(1.0f);
    EXPECT_EQ(c->ticks, 2);
}

TEST_F(SchedulerTest, TimerAddedDuringTickFiresFromNextTick) {
    // Added by a timer, or by an update (updates run before every timer of the tick), and in both cases
    // also an update added there: each first runs in the next tick.
    struct Adder : Node {
        Counter* other = nullptr;
        bool fromUpdate = false;
        void add(float) {
            other->schedule(schedule_selector(Counter::tick), 0);
            other->scheduleUpdate();
        }
        void update(float dt) override {
            if (fromUpdate) add(dt);
            fromUpdate = false;
        }
    };
    for (const bool fromUpdate : {false, true}) {
        SCOPED_TRACE(fromUpdate ? "from an update" : "from a timer");
        Counter* c = addCounter();
        auto* adder = new Adder();
        adder->autorelease();
        adder->other = c;
        adder->fromUpdate = fromUpdate;
        scene->addChild(adder);
        if (fromUpdate) adder->scheduleUpdate();
        else adder->scheduleOnce(schedule_selector(Adder::add), 0.1f);
        step(0.1f);
        EXPECT_EQ(c->ticks, 0);
        EXPECT_EQ(c->updates, 0);
        step(0.1f);
        EXPECT_EQ(c->ticks, 1);
        EXPECT_EQ(c->updates, 1);
    }
}

TEST_F(SchedulerTest, SelfUnscheduleInsideCallback) {
    Counter* c = addCounter();
    c->schedule(schedule_selector(Counter::selfCancel), 0.1f);
    step(1.0f);
    EXPECT_EQ(c->ticks, 1);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityAndStopWhileOffStage) {
    std::vector<std::string> trace;
    Counter* a = addCounter();
    Counter* b = addCounter();
    a->trace = b->trace = &trace;
    a->name = "a";
    b->name = "b";
    a->scheduleUpdateWithPriority(5);
    b->scheduleUpdateWithPriority(-1);
    step(0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"b", "a"}));

    RefPtr<Counter> keep(a);
    a->removeFromParentAndCleanup(false);  // exit pauses, no cleanup
    b->unscheduleUpdate();
    step(0.1f, 3);
    EXPECT_EQ(a->updates, 1);
    scene->addChild(a);
    step(0.1f);
    EXPECT_EQ(a->updates, 2);
}

TEST_F(SchedulerTest, CleanupReleasesTheTimerReferenceSoTheNodeIsFreed) {
    static int destroyed = 0;
    struct Mortal : Counter {
        ~Mortal() override { ++destroyed; }
    };
    auto* m = new Mortal();
    m->autorelease();
    scene->addChild(m);
    m->schedule(schedule_selector(Counter::tick), 0.1f);
    step(0.1f);
    m->removeFromParent();
    step(0.1f);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(SchedulerTest, MainThreadQueueRunsOtherThreadsWorkOnTheStep) {
    std::thread::id ranOn;
    int runs = 0;
    std::thread worker([&] {
        director()->getScheduler()->performFunctionInMainThread([&] {
            ranOn = std::this_thread::get_id();
            ++runs;
        });
    });
    worker.join();
    EXPECT_EQ(runs, 0);
    step(0.016f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// Timers fire in the order they were scheduled, however timers come and go: one removed during the tick
// before its turn does not fire, one added or scheduled again comes after every other, and removals
// outside a tick let go of the target and the callback's captures at once.
TEST_F(SchedulerTest, TimersKeepTheirOrderAcrossAddsAndRemovals) {
    Scheduler* scheduler = director()->getScheduler();
    std::vector<std::string> trace;
    std::vector<Counter*> targets;
    for (int i = 0; i < 150; ++i) targets.push_back(addCounter());
    auto add = [&](int i, const std::string& key) {
        scheduler->schedule([&trace, i, key](float) { trace.push_back(std::to_string(i) + key); },
                            targets[static_cast<std::size_t>(i)], key, 0.1f, kRepeatForever, 0, false);
    };
    for (int i = 0; i < 150; ++i) add(i, "a");
    add(0, "b");
    // During the tick 1 drops 2a (not reached yet) and adds 2c. Scheduling 1a again only changes it.
    scheduler->schedule(
        [&](float) {
            trace.push_back("1a");
            scheduler->unschedule("a", targets[2]);
            add(2, "c");
        },
        targets[1], "a", 0.1f, kRepeatForever, 0, false);
    step(0.1f);
    std::vector<std::string> expected{"0a"};
    for (int i = 1; i < 150; ++i)
        if (i != 2) expected.push_back(std::to_string(i) + "a");
    expected.push_back("0b");
    EXPECT_EQ(trace, expected);

    // Outside a tick: most go (the list is purged along the way), 5a is scheduled again, 0's timers
    // are paused.
    trace.clear();
    for (int i = 6; i < 150; ++i)
        if (i % 10 != 0) scheduler->unschedule("a", targets[static_cast<std::size_t>(i)]);
    scheduler->unschedule("a", targets[5]);
    add(5, "a");
    scheduler->pauseTarget(targets[0]);
    EXPECT_TRUE(scheduler->isTargetPaused(targets[0]));
    EXPECT_FALSE(scheduler->isScheduled("a", targets[7]));
    EXPECT_TRUE(scheduler->isScheduled("c", targets[2]));
    step(0.1f);
    expected = {"1a", "3a", "4a"};
    for (int i = 10; i < 150; i += 10) expected.push_back(std::to_string(i) + "a");
    expected.push_back("2c");
    expected.push_back("5a");
    EXPECT_EQ(trace, expected);

    static int destroyed = 0;
    struct Mortal : Counter {
        ~Mortal() override { ++destroyed; }
    };
    auto* held = new Mortal();
    held->schedule(schedule_selector(Counter::tick), 0.1f);
    held->release();  // the timer's reference is the last one
    held->unschedule(schedule_selector(Counter::tick));
    EXPECT_EQ(destroyed, 1);
    std::weak_ptr<int> watch;
    {
        auto again = std::make_shared<int>(2);
        watch = again;
        scheduler->schedule([again](float) {}, targets[3], "held", 0.1f, kRepeatForever, 0, false);
    }
    EXPECT_FALSE(watch.expired());
    scheduler->unschedule("held", targets[3]);
    EXPECT_TRUE(watch.expired());
}

TEST_F(SchedulerTest, OneTargetsTimersKeepTheirOrderPastTheFewHeldInPlace) {
    Scheduler* scheduler = director()->getScheduler();
    Counter* target = addCounter();
    std::string trace;
    auto add = [&](char key) {
        scheduler->schedule([&trace, key](float) { trace += key; }, target, std::string(1, key), 0, kRepeatForever, 0,
                            false);
    };
    // Within the two held in place, then past them, then back down to one and up again.
    struct Case {
        const char* add;
        const char* drop;
        const char* fired;
    };
    for (const Case& c : {Case{"ab", "", "ab"}, Case{"", "a", "b"}, Case{"cde", "", "bcde"}, Case{"", "c", "bde"},
                          Case{"", "bd", "e"}, Case{"fa", "", "efa"}, Case{"", "efa", ""}, Case{"g", "", "g"}}) {
        for (const char* k = c.add; *k; ++k) add(*k);
        for (const char* k = c.drop; *k; ++k) scheduler->unschedule(std::string(1, *k), target);
        trace.clear();
        step(0.1f);
        EXPECT_EQ(trace, c.fired) << c.add << " - " << c.drop;
    }
    scheduler->pauseTarget(target);
    EXPECT_TRUE(scheduler->isTargetPaused(target));
    trace.clear();
    step(0.1f);
    EXPECT_EQ(trace, "");
    scheduler->resumeTarget(target);

    // Past the place and back down to none, the list keeps no timer it let go of: another target's
    // timers, made in the memory of the dead ones, are not this target's to stop.
    for (char k : std::string("hij")) add(k);
    for (char k : std::string("ghij")) scheduler->unschedule(std::string(1, k), target);
    step(0.1f);
    Counter* other = addCounter();
    std::string others;
    for (char k : std::string("klmnop"))
        scheduler->schedule([&others, k](float) { others += k; }, other, std::string(1, k), 0, kRepeatForever, 0,
                            false);
    EXPECT_FALSE(scheduler->isTargetPaused(target));
    scheduler->unscheduleAllForTarget(target);
    others.clear();
    step(0.1f);
    EXPECT_EQ(others, "klmnop");
}

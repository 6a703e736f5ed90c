// Interval, combinator, instant and eased actions run through the director's frame step.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ProgressTarget.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Records calls made through selectors.
struct Receiver : Ref {
    std::vector<std::string> calls;
    Node* lastNode = nullptr;
    void* lastData = nullptr;
    Ref* lastObject = nullptr;
    void onCall() { calls.push_back("call"); }
    void onNode(Node* n) { calls.push_back("node"), lastNode = n; }
    void onNodeData(Node* n, void* d) { calls.push_back("nodeData"), lastNode = n, lastData = d; }
    void onObject(Ref* o) { calls.push_back("object"), lastObject = o; }
};

// Sets a flag when destroyed.
struct Watched : Node {
    // Has to point at a flag that outlives the node, and be set before the node can die, because
    // the destructor writes through it unconditionally.
    bool* destroyed = nullptr;
    ~Watched() override { *destroyed = true; }
};

// A node that is also a ProgressTarget. It stores the value as given, without clamping, so a test
// reads back exactly what the action wrote.
struct Bar : Node, ProgressTarget {
    float percentage = 0;
    void setPercentage(float p) override { percentage = p; }
    float getPercentage() const override { return percentage; }
};

}  // namespace

// Gives each test a running scene with one plain node in it. Time passes only when a test calls
// step, so the expected values can be worked out from the sum of the steps.
class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director()->runWithScene(scene);
        step(0);
        node = addNode(Node::create());
    }
    // Hands the node back with its own type, so a caller can create, add and keep a derived node
    // such as Bar in one expression.
    template <class T>
    T* addNode(T* n) {
        scene->addChild(n);
        return n;
    }
    // The call appends to the fixture's log when it runs, not when it is made, so the log shows
    // the order in which the actions fired.
    CallFunc* record(const std::string& what) {
        return CallFunc::create([this, what] { log.push_back(what); });
    }

    Scene* scene = nullptr;
    Node* node = nullptr;
    // Shared by all calls made through record. A test that checks several rounds has to clear it
    // between them.
    std::vector<std::string> log;
};

// A move, a delay and a call end on time however the time is cut into steps.
TEST_F(ActionTest, SequenceEndsOnTimeWhateverTheStepSize) {
    // The sequence lasts 1.0 + 0.5 = 1.5 s, so the call is due in the first step whose summed time
    // reaches 1.5: 90 steps of 1/60, 6 of 0.25, 4 of 0.4 (1.6 s), or a single long one. Rounding
    // in the 1/60 sum must not push it to step 91.
    struct Case {
        float dt;
        int stepsToCall;
    } cases[] = {{1 / 60.f, 90}, {1.5f, 1}, {0.25f, 6}, {0.4f, 4}, {10.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        // The same node serves every case and MoveBy is relative, so the start is put back each
        // time. The end is then (10 + 100, 20 - 20) = (110, 0).
        node->setPosition(10, 20);
        // The -1 cannot be mistaken for a step number if the call does not happen.
        int calls = 0, stepsAtCall = -1, steps = 0;
        Point atCall;
        node->runAction(Sequence::create(MoveBy::create(1.0f, Point(100, -20)), DelayTime::create(0.5f),
                                         CallFunc::create([&] {
                                             ++calls;
                                             stepsAtCall = steps;
                                             atCall = node->getPosition();
                                         }),
                                         nullptr));
        // The cap of 200 turns an action that does not finish into a failed check instead of an
        // endless loop.
        while (steps < 200 && node->numberOfRunningActions() > 0) {
            // Counted before stepping, so the callback sees the number of the step it runs in,
            // starting from 1.
            ++steps;
            step(c.dt);
            // Applies to the 1/60 case alone: 30 steps are 0.5 s, half of the move, so x is 10 +
            // 100 * 0.5 = 60.
            if (c.dt < 0.1f && steps == 30) {
                EXPECT_NEAR(node->getPositionX(), 60, 0.01);
            }
        }
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(stepsAtCall, c.stepsToCall);
        EXPECT_EQ(atCall, Point(110, 0));
        // The loop ends in the step that made the call, so the finished sequence must be gone by
        // the end of that same step.
        EXPECT_EQ(steps, c.stepsToCall);
    }
}

// Every child end runs once and in order, even when one step passes all of them.
TEST_F(ActionTest, EachChildEndRunsOnceInOrder) {
    // The whole sequence lasts 0.1 + 0.1 + 0.2 + 0.3 = 0.7 s. That is about 42 steps of 1/60,
    // three of 0.3 or one of 10, all well below the cap of 100 in the loop.
    for (float dt : {1 / 60.f, 0.3f, 10.0f}) {
        SCOPED_TRACE(dt);
        log.clear();
        node->setPosition(0, 0);
        // A nested sequence that opens with an instant call and ends with a delay, so the outer
        // one has to run the inner ends before it goes on to the repeat.
        auto* inner = Sequence::create({record("d"), DelayTime::create(0.2f)});
        node->runAction(Sequence::create({record("a"), MoveBy::create(0.1f, Point(5, 0)), record("b"),
                                          DelayTime::create(0.1f), record("c"), inner, Repeat::create(record("e"), 3),
                                          Spawn::create({record("f"), MoveBy::create(0.3f, Point(0, 5)), record("g")}),
                                          record("h")}));
        for (int i = 0; i < 100 && node->numberOfRunningActions() > 0; ++i) step(dt);
        EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d", "e", "e", "e", "f", "g", "h"}));
        // x comes from the move in the outer sequence and y from the one inside the spawn, so a
        // child skipped by a long step would show here.
        EXPECT_EQ(node->getPosition(), Point(5, 5));
    }
}

// Covers a repeat cut into small steps, one that fits into a single step, one that ends exactly on
// a step, and a count of zero. Zero must neither move the node nor make the call, yet still finish
// and leave the node.
TEST_F(ActionTest, RepeatRunsItsCountAndRepeatForeverCarriesTime) {
    struct Case {
        unsigned int times;
        float dt;
        int steps;
    } cases[] = {{3, 1 / 60.f, 40}, {3, 5.0f, 1}, {1, 0.05f, 2}, {0, 0.05f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.times);
        int count = 0;
        node->setPosition(0, 0);
        node->runAction(Repeat::create(
            Sequence::create({MoveBy::create(0.1f, Point(10, 0)), CallFunc::create([&] { ++count; })}), c.times));
        // Three rounds of 0.1 s need about 18 steps of 1/60. The 40 given leave plenty to spare,
        // which also shows that no extra round starts.
        step(c.dt, c.steps);
        EXPECT_EQ(count, static_cast<int>(c.times));
        // Compared exactly: each round's MoveBy must reach its full 10 and the next must start
        // from there, so three rounds give 30 without drift.
        EXPECT_EQ(node->getPositionX(), 10.0f * c.times);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }

    // Ten loops of 0.1 s in one second: in one step, or in twenty steps of 0.05 s.
    for (auto [dt, steps] : {std::pair{1.0f, 1}, std::pair{0.05f, 20}}) {
        int ticks = 0;
        auto* forever =
            RepeatForever::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++ticks; })}));
        node->runAction(forever);
        step(dt, steps);
        // 1.0 / 0.1 = 10, counting the loop that ends right at the end of the time. Time left over
        // from one loop has to go into the next, or the single long step would tick fewer times.
        EXPECT_EQ(ticks, 10);
        // A RepeatForever does not end by itself, and its callback refers to the ticks of this
        // pass, so it has to be stopped before the pass ends.
        node->stopAction(forever);
    }
}

// A callback that stops its node's actions ends the step for them, however many loops the step spans.
TEST_F(ActionTest, StoppingFromACallbackEndsTheStep) {
    int ticks = 0;
    node->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                                                // The third tick falls at 0.3 s of a 10 s step that
                                                                // would otherwise span 100 loops. The callback runs
                                                                // inside the very action it stops, and the loop
                                                                // around it must notice that.
                                                                if (++ticks == 3) node->stopAllActions();
                                                            })})));
    step(10.0f);
    EXPECT_EQ(ticks, 3);
    // A second long step shows that the action was really removed and not just cut short once.
    step(10.0f);
    EXPECT_EQ(ticks, 3);
}

TEST_F(ActionTest, EasesKeepTheirEndPointsAndCurves) {
    using Make = std::function<ActionEase*(ActionInterval*)>;
    struct Case {
        const char* name;
        Make make;
        // The sine, elastic, back and bounce pairs mirror each other, so their In and Out values
        // add up to 1, as in -0.015625 + 1.015625 or 0.234375 + 0.765625. EaseIn and EaseOut with
        // rate 2 do not: they give 0.5 squared = 0.25 and the square root of 0.5 = 0.70711. Each
        // InOut passes through 0.5.
        float atHalf;  // the curve's value at t = 0.5
    } cases[] = {
        {"EaseIn", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.25f},
        {"EaseOut", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.70711f},
        {"EaseInOut", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.5f},
        {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.29289f},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.70711f},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.5f},
        {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.015625f},
        {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 1.015625f},
        {"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a, 0.3f); }, 0.5f},
        {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.0876975f},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 1.0876975f},
        {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.5f},
        {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.234375f},
        {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.765625f},
        {"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A move of 100 turns the curve into a position that can be read directly: 0.25 gives x =
        // 25, and the back and elastic curves take x below 0 or above 100.
        ActionEase* ease = c.make(MoveBy::create(1.0f, Point(100, 0)));
        ASSERT_NE(ease, nullptr);
        EXPECT_NEAR(ease->ease(0), 0, 1e-5);
        EXPECT_NEAR(ease->ease(0.5f), c.atHalf, 1e-4);
        EXPECT_NEAR(ease->ease(1), 1, 1e-5);
        node->setPosition(0, 0);
        // Driven by hand, without the manager: start, then update with progress from 0 to 1, then
        // stop. The position has to be set before the start, because MoveBy is relative to where
        // the node stands.
        ease->startWithTarget(node);
        ease->update(0);
        EXPECT_EQ(node->getPositionX(), 0);
        ease->update(0.5f);
        EXPECT_NEAR(node->getPositionX(), 100 * c.atHalf, 1e-2);
        ease->update(1);
        // The curve itself may miss its ends by 1e-5, but the node must land on them exactly, as
        // must the check at progress 0.
        EXPECT_EQ(node->getPositionX(), 100);
        ease->stop();
        // Run for real, the clone and the reverse bring the node there and back.
        node->setPosition(0, 0);
        // Two actions of 1 s each. After 60 steps the clone is done and the node stands at 100.
        // The reverse gets 61 steps, one more than it needs, as slack for rounding in the sum of
        // 1/60 steps.
        node->runAction(Sequence::create({ease->clone(), ease->reverse()}));
        step(1 / 60.f, 60);
        EXPECT_EQ(node->getPositionX(), 100);
        step(1 / 60.f, 61);
        EXPECT_NEAR(node->getPositionX(), 0, 1e-3);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
    EXPECT_EQ(EaseSineOut::create(nullptr), nullptr);
}

// Each tween's end state, from a known start.
TEST_F(ActionTest, TweensReachTheirEndStates) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;
        std::function<void(Node*)> check;
    } cases[] = {
        {"MoveTo", [] { return MoveTo::create(0.5f, Point(-3, 7)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(-3, 7)); }},
        {"JumpTo", [] { return JumpTo::create(0.5f, Point(40, 10), 30, 2); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(40, 10)); }},
        {"JumpBy", [] { return JumpBy::create(0.5f, Point(-10, 0), 30, 3); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Point(0, 20)); }},
        {"ScaleTo", [] { return ScaleTo::create(0.5f, 3, 0.5f); },
         [](Node* n) {
             // ScaleTo sets absolute values, so the start scale of (2, -1), including its sign,
             // leaves no trace.
             EXPECT_EQ(n->getScaleX(), 3);
             EXPECT_EQ(n->getScaleY(), 0.5f);
         }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 4); },
         [](Node* n) {
             // ScaleBy multiplies what is there: 2 * 4 = 8 and -1 * 4 = -4, so a mirrored axis
             // stays mirrored.
             EXPECT_EQ(n->getScaleX(), 8);
             EXPECT_EQ(n->getScaleY(), -4);
         }},
        // From 350 degrees the short way to 10 is forwards through 360.
        {"RotateTo", [] { return RotateTo::create(0.5f, 10); },
         [](Node* n) { EXPECT_NEAR(n->getRotation(), 370, 1e-4); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, -90); }, [](Node* n) { EXPECT_EQ(n->getRotation(), 260); }},
        {"FadeIn", [] { return FadeIn::create(0.5f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"FadeOut", [] { return FadeOut::create(0.5f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 40); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 40); }},
        {"TintTo", [] { return TintTo::create(0.5f, 1, 2, 3); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(1, 2, 3)); }},
        {"TintBy clamps", [] { return TintBy::create(0.5f, 100, -300, -10); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(255, 0, 90)); }},
        {"Place", [] { return Place::create(Point(1, 2)); }, [](Node* n) { EXPECT_EQ(n->getPosition(), Point(1, 2)); }},
        {"Hide", [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"Show after Hide",
         [] {
             return Sequence::create({Hide::create(), Show::create()});
         },
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"ToggleVisibility", [] { return ToggleVisibility::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"FlipX twice stays flipped",
         [] {
             return Sequence::create({FlipX::create(true), FlipX::create(true)});
         },
         [](Node* n) {
             // Flipping sets the sign of the scale instead of toggling it: 2 becomes -2 and stays
             // -2 the second time. The y scale is not touched.
             EXPECT_EQ(n->getScaleX(), -2);
             EXPECT_EQ(n->getScaleY(), -1);
         }},
        {"FlipY off", [] { return FlipY::create(false); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 2);
             // Switching the flip off makes the scale positive, so the starting -1 becomes 1.
             EXPECT_EQ(n->getScaleY(), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new node for each case, so nothing that an earlier tween changed can leak into the
        // next check.
        Node* n = addNode(Node::create());
        // The checks are worked out from these start values. JumpBy lands at (10 - 10, 20), the
        // height being back to zero at the end. RotateBy gives 350 - 90 = 260. TintBy gives 200 +
        // 100 cut to 255, 100 - 300 cut to 0, and 100 - 10 = 90.
        n->setPosition(10, 20);
        n->setScaleX(2);
        n->setScaleY(-1);
        n->setRotation(350);
        n->setOpacity(100);
        n->setColor(Color3B(200, 100, 100));
        n->runAction(c.make());
        // Two steps of 0.25 s add up to exactly the 0.5 s of the tweens, so the end state must be
        // reached without any time to spare.
        step(0.25f, 2);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
        c.check(n);
    }
}

// Clone then reverse brings the node back to where it started.
TEST_F(ActionTest, ReverseUndoesTheAction) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;
    } cases[] = {
        {"MoveBy", [] { return MoveBy::create(0.3f, Point(7, -9)); }},
        {"JumpBy", [] { return JumpBy::create(0.3f, Point(7, 3), 20, 2); }},
        {"ScaleBy", [] { return ScaleBy::create(0.3f, 2, 0.5f); }},
        {"RotateBy", [] { return RotateBy::create(0.3f, 45); }},
        {"TintBy", [] { return TintBy::create(0.3f, -50, 20, 0); }},
        {"Sequence",
         [] {
             return Sequence::create({MoveBy::create(0.2f, Point(5, 0)), RotateBy::create(0.1f, 30)});
         }},
        {"Spawn",
         [] {
             return Spawn::create({MoveBy::create(0.3f, Point(5, 5)), RotateBy::create(0.1f, 30)});
         }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.1f, Point(1, 2)), 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode(Node::create());
        n->setPosition(10, 20);
        // Mid-range on purpose: TintBy takes it to (50, 120, 100), inside 0 to 255. A clamped
        // channel would lose part of the change and could not come back.
        n->setColor(Color3B(100, 100, 100));
        FiniteTimeAction* a = c.make();
        // Taken from an action that has not run, so the reverse has to follow from the action's
        // own values and not from a target.
        FiniteTimeAction* r = a->reverse();
        ASSERT_NE(r, nullptr);
        EXPECT_FLOAT_EQ(r->getDuration(), a->getDuration());
        n->runAction(Sequence::create({a->clone(), r}));
        // Each action in the table lasts 0.3 s, the spawn counting its longest child and the
        // repeat 3 * 0.1. There and back take 0.6 s of the 1 s stepped here.
        step(1 / 60.f, 60);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
        EXPECT_NEAR(n->getPositionX(), 10, 1e-4);
        EXPECT_NEAR(n->getPositionY(), 20, 1e-4);
        EXPECT_NEAR(n->getScaleX(), 1, 1e-5);
        EXPECT_NEAR(n->getScaleY(), 1, 1e-5);
        EXPECT_NEAR(n->getRotation(), 0, 1e-4);
        EXPECT_EQ(n->getColor(), Color3B(100, 100, 100));
    }
    // A MoveTo knows where it ends but not where it started, so it has no reverse.
    EXPECT_EQ(MoveTo::create(1, Point())->reverse(), nullptr);
    // Scaling by 0 has no inverse factor that could bring the old scale back.
    EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);
}

TEST_F(ActionTest, ProgressActionsDriveAProgressTarget) {
    auto* bar = addNode(createAutoreleased<Bar>());
    bar->percentage = 20;
    // Starts from the bar's current 20, so halfway it shows 20 + (60 - 20) / 2 = 40.
    bar->runAction(ProgressTo::create(1.0f, 60));
    step(0.5f);
    EXPECT_NEAR(bar->percentage, 40, 1e-4);
    step(0.5f);
    EXPECT_EQ(bar->percentage, 60);
    // A full bar starts again from empty.
    bar->percentage = 100;
    bar->runAction(ProgressTo::create(1.0f, 100));
    step(0.25f);
    EXPECT_NEAR(bar->percentage, 25, 1e-4);
    // Uses up the remaining 0.75 s, so this action is finished before the next one starts to write
    // to the same bar.
    step(1.0f);
    // The reverse of 80 to 0 runs from 0 to 80, whatever the bar shows now, which makes 40 the
    // halfway value.
    bar->runAction(ProgressFromTo::create(1.0f, 80, 0)->reverse());
    step(0.5f);
    EXPECT_NEAR(bar->percentage, 40, 1e-4);
    step(0.5f);
    EXPECT_EQ(bar->percentage, 80);
    // A plain node is left alone.
    node->runAction(ProgressTo::create(0.1f, 50));
    // The action finds nothing to drive on this node, but it still has to run out its 0.1 s and be
    // removed.
    step(0.2f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, OrbitCameraKeepsItsState) {
    // Radius, z angle and x angle are each given as a start and a change. After a quarter of the
    // time they are 1 + 2 / 4 = 1.5, 180 / 4 = 45 and 10 - 10 / 4 = 7.5.
    auto* orbit = OrbitCamera::create(1.0f, 1, 2, 0, 180, 10, -10);
    node->runAction(orbit);
    step(0.25f);
    EXPECT_FLOAT_EQ(orbit->getCurrentRadius(), 1.5f);
    EXPECT_FLOAT_EQ(orbit->getCurrentAngleZ(), 45);
    EXPECT_FLOAT_EQ(orbit->getCurrentAngleX(), 7.5f);
    // Taken in the middle of the run, yet it starts from the full end state and not from the
    // current one: radius 1 + 2 = 3 and x angle 10 - 10 = 0.
    OrbitCamera* back = orbit->reverse();
    EXPECT_EQ(back->getRadius(), 3);
    EXPECT_EQ(back->getDeltaAngleZ(), -180);
    EXPECT_EQ(back->getAngleX(), 0);
    step(1.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, StopActionByTagStopsOnlyThatAction) {
    Action* walk = MoveBy::create(1.0f, Point(100, 0));
    walk->setTag(333);
    node->runAction(walk);
    node->runAction(RotateBy::create(1.0f, 90))->setTag(5509);
    step(0.5f);
    node->stopActionByTag(333);
    // The action must be out of reach as soon as it is stopped, without waiting for a step.
    EXPECT_EQ(node->getActionByTag(333), nullptr);
    step(0.5f);
    // The move stays where it was stopped, at half of 100, while the rotation with the other tag
    // completes.
    EXPECT_NEAR(node->getPositionX(), 50, 1e-4);
    EXPECT_EQ(node->getRotation(), 90);
    node->stopActionByTag(999);  // unknown tags are ignored
}

TEST_F(ActionTest, RemovedTargetStopsOrPausesItsActions) {
    node->runAction(MoveBy::create(1.0f, Point(100, 0)));
    node->runAction(RepeatForever::create(RotateBy::create(0.1f, 10)));
    step(0.5f);
    // Removing the node drops the scene's reference, so the test keeps its own to be able to use
    // the node while it has no parent.
    RefPtr<Node> keep(node);

    // Without cleanup the actions wait for the node to come back (re-parenting).
    node->removeFromParentAndCleanup(false);
    // Half a second passes while the node is out of the scene. The move must not advance, nor
    // catch up on this time later.
    step(0.25f, 2);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-4);
    scene->addChild(node);
    // The move had 0.5 s left when the node was taken out, so this step finishes it exactly.
    step(0.5f);
    EXPECT_EQ(node->getPositionX(), 100);

    node->removeFromParentAndCleanup(true);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // With cleanup the endless rotation is gone as well. Adding the node again must not revive it,
    // so the angle stays as it is here.
    float rotation = node->getRotation();
    scene->addChild(node);
    step(0.5f);
    EXPECT_EQ(node->getRotation(), rotation);
}

TEST_F(ActionTest, PausingATargetPausesItsActions) {
    int calls = 0;
    node->runAction(Sequence::create({MoveBy::create(1.0f, Point(100, 0)), CallFunc::create([&] { ++calls; })}));
    step(0.25f);
    node->pauseSchedulerAndActions();
    // Far longer than the rest of the move, so time that leaked through the pause would show at
    // once.
    step(5.0f);
    EXPECT_NEAR(node->getPositionX(), 25, 1e-4);
    node->resumeSchedulerAndActions();
    // Only unpaused time counts: 0.25 + 0.5 = 0.75 s, still short of the end at 1 s. The next 0.25
    // s completes the move and makes the call.
    step(0.5f);
    EXPECT_EQ(calls, 0);
    step(0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPositionX(), 100);
}

// The node leaves its parent at once, lives to the end of the action step and is freed with the frame.
TEST_F(ActionTest, RemoveSelfFreesTheNodeAfterTheFrame) {
    // destroyedWhenOtherRan starts as true, so the later check for false also proves that the
    // other node's callback ran.
    bool destroyed = false, destroyedWhenOtherRan = true, ranAfter = false;
    auto* doomed = createAutoreleased<Watched>();
    doomed->destroyed = &destroyed;
    scene->addChild(doomed);
    doomed->runAction(
        Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ranAfter = true; })}));
    // Registered later, so it runs after the removal in the same action step.
    node->runAction(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { destroyedWhenOtherRan = destroyed; })}));
    step(0.05f);
    EXPECT_EQ(scene->getChildrenCount(), 2u);
    // Both delays end in this step. The removal comes first and the other node's callback after
    // it, while the removed node must still be alive.
    step(0.05f);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_FALSE(destroyedWhenOtherRan);
    // From here on the pointer to the node is dead, which is why the flag lives outside it.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(ranAfter) << "nothing after RemoveSelf runs once cleanup stopped the node's actions";
}

// A pending call keeps its selector target alive; the calls receive the node, data and object.
TEST_F(ActionTest, CallsKeepTheirTargetAndPassTheirArguments) {
    // Made with new, so the test owns one reference to each and has to give it up itself further
    // down.
    auto* receiver = new Receiver();
    auto* object = new Receiver();
    int data = 7;
    node->runAction(
        Sequence::create({DelayTime::create(0.5f), CallFunc::create(receiver, callfunc_selector(Receiver::onCall)),
                          CallFuncN::create(receiver, callfuncN_selector(Receiver::onNode)),
                          CallFuncND::create(receiver, callfuncND_selector(Receiver::onNodeData), &data),
                          CallFuncO::create(receiver, callfuncO_selector(Receiver::onObject), object)}));
    RefPtr<Receiver> watch(receiver);
    receiver->release();
    object->release();  // only the action holds these now
    // Four call actions hold one reference each and watch holds the fifth.
    EXPECT_EQ(receiver->retainCount(), 5u);
    step(1.0f);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"call", "node", "nodeData", "object"}));
    EXPECT_EQ(receiver->lastNode, node);
    EXPECT_EQ(receiver->lastData, &data);
    EXPECT_EQ(receiver->lastObject, object);
    EXPECT_EQ(receiver->retainCount(), 1u) << "the finished actions let go of the target";

    // The same action also takes a function object, which gets the node it runs on as its
    // argument.
    Node* seen = nullptr;
    node->runAction(CallFuncN::create([&](Node* n) { seen = n; }));
    step(0.01f);
    EXPECT_EQ(seen, node);
}

TEST_F(ActionTest, CombinatorsRejectNullChildren) {
    // One null child makes the whole list invalid. It is not skipped, and it does not end the list
    // as it does in the terminated form below.
    EXPECT_EQ(Sequence::create({DelayTime::create(1), nullptr}), nullptr);
    EXPECT_EQ(Spawn::create({nullptr}), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    // The terminated form stops at the first null.
    Sequence* s = Sequence::create(DelayTime::create(1), DelayTime::create(2), nullptr, DelayTime::create(4));
    ASSERT_NE(s, nullptr);
    // The delay of 4 after the null is not taken, so the duration is 1 + 2 = 3.
    EXPECT_EQ(s->getActions().size(), 2u);
    EXPECT_EQ(s->getDuration(), 3);
    // NULL ends the list just as nullptr does. A spawn lasts as long as its longest child, here 2.
    EXPECT_EQ(Spawn::create(DelayTime::create(1), DelayTime::create(2), NULL)->getDuration(), 2);
}

// Removals made by an action's callback during a step: an action removed later in the list does not
// run, one removed earlier already ran, the targets left empty are dropped after the step, and a
// target given its first action during the step waits for the next one.
TEST_F(ActionTest, RemovalsDuringAStepTakeEffectAtOnceAndCompactAfterwards) {
    // Targets step in the order in which they got their first action, here 0 to 4, and the
    // expectations below depend on that.
    std::vector<Node*> nodes;
    for (int i = 0; i < 5; ++i) nodes.push_back(addNode(Node::create()));
    Node* late = addNode(Node::create());
    std::vector<int> ran(nodes.size(), 0);
    int lateRan = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->runAction(RepeatForever::create(
            Sequence::create({DelayTime::create(0.1f), CallFunc::create([&, i] {
                                  ++ran[i];
                                  // Limited to the first run, so the second step shows the effect
                                  // of these changes without making new ones.
                                  if (i == 1 && ran[i] == 1) {
                                      nodes[0]->stopAllActions();  // already ran in this step
                                      nodes[3]->stopAllActions();  // not reached yet: must not run
                                      late->runAction(RepeatForever::create(Sequence::create(
                                          {DelayTime::create(0.1f), CallFunc::create([&] { ++lateRan; })})));
                                  }
                                  if (i == 2 && ran[i] == 1) nodes[2]->stopAllActions();  // itself
                              })})));
    auto* manager = director()->getActionManager();
    ASSERT_NE(manager, nullptr);
    // Taken as a base, so the check after the step counts just what the callbacks changed.
    const std::size_t before = manager->numberOfTargets();
    step(0.1f);
    EXPECT_EQ(ran, (std::vector<int>{1, 1, 1, 0, 1}));
    EXPECT_EQ(lateRan, 0);
    // Nodes 0, 2 and 3 ran out of actions and were dropped, and late was added: 5 - 3 + 1 = 3.
    EXPECT_EQ(manager->numberOfTargets(), before - 3 + 1);
    step(0.1f);
    // Nodes 1 and 4 go on, and late, which had to wait, now runs for the first time.
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 1, 0, 2}));
    EXPECT_EQ(lateRan, 1);
    for (Node* n : {nodes[0], nodes[2], nodes[3]}) EXPECT_EQ(n->numberOfRunningActions(), 0u);
    // The endless actions refer to locals of this test, so they are removed before those go away.
    manager->removeAllActions();
    EXPECT_EQ(manager->numberOfTargets(), 0u);
}

// Removing a target's actions outside a step lets the target go at once and keeps the others' order;
// a target given actions again steps after every target already running, however many were removed.
TEST_F(ActionTest, TargetsKeepTheirOrderAcrossRemovalsAndReturnsOutsideAStep) {
    std::vector<Node*> nodes;
    auto repeatRecord = [this](int i) {
        return RepeatForever::create(Sequence::create({DelayTime::create(0.1f), record(std::to_string(i))}));
    };
    for (int i = 0; i < 200; ++i) {
        nodes.push_back(addNode(Node::create()));
        nodes.back()->runAction(repeatRecord(i));
    }
    step(0.1f);
    ASSERT_EQ(log.size(), 200u);
    log.clear();

    // Three in four go, more than stay, so the list is compacted along the way.
    std::vector<std::string> expected;
    for (int i = 0; i < 200; ++i) {
        // Keeps 3, 7, 11 and so on up to 199: 50 targets stay and 150 go.
        if (i % 4 == 3) {
            expected.push_back(std::to_string(i));
        } else {
            nodes[static_cast<std::size_t>(i)]->stopAllActions();
        }
    }
    // Node 4 was stopped in the loop and comes back. Node 3 was still running and is stopped and
    // started again. Both must go to the end, in this order, and not back to their old places.
    nodes[4]->runAction(repeatRecord(4));
    nodes[3]->stopAllActions();
    nodes[3]->runAction(repeatRecord(3));
    // The first entry is "3", whose old place is given up. It is added again at the end, after
    // "4".
    expected.erase(expected.begin());
    expected.push_back("4");
    expected.push_back("3");
    // 50 were kept, node 3 left and came back, and node 4 was added, which makes 51.
    EXPECT_EQ(director()->getActionManager()->numberOfTargets(), 51u);
    step(0.1f);
    EXPECT_EQ(log, expected);

    bool destroyed = false;
    auto* held = new Watched();
    held->destroyed = &destroyed;
    held->runAction(repeatRecord(-1));
    held->release();  // the manager's reference is the last one
    ASSERT_FALSE(destroyed);
    // Drops the manager's reference and with it the node, so the pointer must not be used after
    // this call.
    held->stopAllActions();
    EXPECT_TRUE(destroyed);
}

// One target's actions step in the order they were started, however many it runs; removing some (by
// tag, or from a callback during the step, after the removed one ran) keeps the rest in that order,
// and an action started afterwards steps last.
TEST_F(ActionTest, ManyActionsOnOneTargetKeepTheirOrder) {
    auto repeatRecord = [this](int i) {
        Action* a = RepeatForever::create(Sequence::create({DelayTime::create(0.1f), record(std::to_string(i))}));
        // The tag equals the number written to the log, so stopping by tag removes a known entry.
        a->setTag(i);
        return a;
    };
    for (int i = 0; i < 6; ++i) node->runAction(repeatRecord(i));
    step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    log.clear();

    node->stopActionByTag(1);
    // Started last, so it steps after action 4 has already run. That is why "4" is still in the
    // log of this step and missing from the next.
    node->runAction(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([this] { node->stopActionByTag(4); })}));
    step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "2", "3", "4", "5"}));
    log.clear();
    node->runAction(repeatRecord(7));
    step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "2", "3", "5", "7"}));
    // 0, 2, 3, 5 and 7 are left. The sequence that stopped action 4 has finished and no longer
    // counts.
    EXPECT_EQ(node->numberOfRunningActions(), 5u);
}

// Actions let go of in any order leave no scattered holes behind: once all of a scene's actions are gone,
// the next ones are carved side by side again, in the order they are made.
TEST_F(ActionTest, ActionsMadeAfterOthersWereLetGoLieSideBySide) {
    constexpr int kCount = 3000;
    auto make = [] {
        std::vector<Action*> made;
        for (int i = 0; i < kCount; ++i) {
            Action* a = MoveBy::create(1, Point(1, 0));
            // Keeps the action alive past the draining of the pool, so the test decides when and
            // in which order it dies.
            a->retain();
            made.push_back(a);
        }
        return made;
    };
    std::vector<Action*> first = make();
    step(0);  // drains the autorelease pool
    // Shuffles the list by swapping each place, from the back, with a random one, so the releases
    // below come in an order unrelated to the order of creation.
    for (std::size_t i = first.size(); i > 1; --i) std::swap(first[i - 1], first[Random::nextIndex(i)]);
    for (Action* a : first) a->release();

    std::vector<Action*> second = make();
    // The size rounded up to a multiple of 16, the distance between two neighbours. A size of 100,
    // for instance, would give 115 / 16 = 7 and so 112.
    const auto stride = static_cast<std::ptrdiff_t>((sizeof(MoveBy) + 15) / 16 * 16);
    int adjacent = 0;
    for (std::size_t i = 1; i < second.size(); ++i)
        if (reinterpret_cast<char*>(second[i]) - reinterpret_cast<char*>(second[i - 1]) == stride) ++adjacent;
    // A few steps cross from one slab to the next.
    EXPECT_GE(adjacent, kCount * 95 / 100);
    // Lets the pool drop its references first, so the releases below are the last ones.
    step(0);
    for (Action* a : second) a->release();
}

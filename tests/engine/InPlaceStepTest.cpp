// The action manager's own step of common tweens and wrappers gives what the actions' own steps give.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Make = std::function<ActionInterval*(int* calls)>;
// Done to the action (and the target it runs on) after a number of frames.
using Poke = std::function<void(ActionInterval* action, Node* target)>;

// An eased move, for each curve.
std::vector<std::pair<std::string, std::function<ActionInterval*(ActionInterval*)>>> eases() {
    // Each entry wraps whatever action it is given, so the same curve can be tried on a single
    // move and inside a loop. Where a curve takes a rate or a period, some entries pass a value of
    // their own.
    return {
        {"EaseIn", [](ActionInterval* a) { return EaseIn::create(a, 2.5f); }},
        {"EaseOut", [](ActionInterval* a) { return EaseOut::create(a, 3.0f); }},
        {"EaseInOut", [](ActionInterval* a) { return EaseInOut::create(a, 2.0f); }},
        {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }},
        {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a, 0.4f); }},
        {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }},
        {"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a, 0.45f); }},
        {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }},
        {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }},
        {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }},
        {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }},
        {"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }},
    };
}

// A case holds a maker and not a finished action, because every run needs two separate actions
// built alike: one for the manager and one to step by hand. The maker gets a counter so that the
// calls of each copy are counted apart.
struct Case {
    std::string name;
    Make make;
    // Frames are counted from 0, so -1 matches none of them and the empty poke is never called.
    int pokeAt = -1;
    Poke poke;
};

// Lists the single tweens first, then sequences and loops, and then adds two cases for each curve.
std::vector<Case> plainCases() {
    std::vector<std::pair<std::string, Make>> makes = {
        {"MoveBy", [](int*) { return MoveBy::create(0.5f, Point(10, -4)); }},
        {"MoveTo", [](int*) { return MoveTo::create(0.7f, Point(50, 20)); }},
        {"ScaleTo", [](int*) { return ScaleTo::create(0.4f, 2.0f, 0.5f); }},
        {"ScaleBy", [](int*) { return ScaleBy::create(0.6f, 1.5f); }},
        {"RotateTo", [](int*) { return RotateTo::create(0.5f, 270); }},
        {"RotateBy", [](int*) { return RotateBy::create(0.3f, -45); }},
        {"FadeTo", [](int*) { return FadeTo::create(0.5f, 10); }},
        {"FadeIn", [](int*) { return FadeIn::create(0.4f); }},
        {"FadeOut", [](int*) { return FadeOut::create(0.45f); }},
        {"DelayTime", [](int*) { return DelayTime::create(0.5f); }},
        {"Sequence",
         [](int*) {
             // The parts last 0.3 + 0.2 + 0.25 + 0.1 + 0.35 = 1.2 s. With steps of 0.25 s, the one
             // from 0.75 to 1.0 passes over the whole fade, which lies between 0.75 and 0.85, so
             // that child has to begin and end within a single step.
             return Sequence::create({EaseSineOut::create(MoveBy::create(0.3f, Point(0, 5))), DelayTime::create(0.2f),
                                      RotateBy::create(0.25f, 30), FadeTo::create(0.1f, 40),
                                      ScaleBy::create(0.35f, 0.5f)});
         }},
        {"PingPong",
         [](int*) {
             // The move and its reverse cancel out, so the node is back at its start after each
             // loop of 1 s. An error at the change from one child to the next would add up over
             // the loops.
             auto* go = MoveBy::create(0.5f, Point(10, 0));
             return RepeatForever::create(Sequence::create({go, go->reverse()}));
         }},
        {"ForeverTween", [](int*) { return RepeatForever::create(MoveBy::create(0.3f, Point(1, 2))); }},
        {"ForeverEase", [](int*) { return RepeatForever::create(EaseBounceOut::create(ScaleTo::create(0.4f, 3.0f))); }},
        {"ForeverWithCall",
         [](int* calls) {
             // The call takes no time and stands at the very end of the loop, where a step that
             // crosses into the next round could skip it or make it twice.
             return RepeatForever::create(
                 Sequence::create({EaseSineOut::create(MoveBy::create(0.3f, Point(0, 5))), DelayTime::create(0.2f),
                                   MoveBy::create(0.3f, Point(0, -5)), CallFunc::create([calls] { ++*calls; })}));
         }},
    };
    for (auto& [name, ease] : eases()) {
        // The maker takes its own copy of the curve's function, because the list returned by
        // eases() is gone when the loop ends and the makers run later.
        makes.emplace_back(name, [ease = ease](int*) { return ease(MoveBy::create(0.6f, Point(30, -12))); });
        makes.emplace_back("Forever" + name, [ease = ease](int*) {
            // One loop lasts 0.35 + 0.1 + 0.35 = 0.8 s. The way back is made by reversing the
            // eased action as a whole, so the reversed curve is covered too.
            auto* there = ease(MoveBy::create(0.35f, Point(7, 3)));
            return RepeatForever::create(Sequence::create({there, DelayTime::create(0.1f), there->reverse()}));
        });
    }
    std::vector<Case> cases;
    for (auto& [name, make] : makes) cases.push_back({name, make, -1, {}});
    return cases;
}

// Changes made from outside while the action runs between steps.
std::vector<Case> pokedCases() {
    // Shared by the cases that disturb a loop from outside: 0.5 s out and 0.5 s back.
    auto pingPong = [](int*) {
        auto* go = MoveBy::create(0.5f, Point(10, 0));
        return RepeatForever::create(Sequence::create({go, go->reverse()}));
    };
    // The number in each entry is the frame before whose step the change is made. At 60 frames a
    // second, frame 20 is a third of a second into the action, so the changes meet a tween that is
    // under way.
    return {
        {"SetRate", [](int*) { return EaseIn::create(MoveBy::create(1.0f, Point(40, 0)), 2.0f); }, 10,
         [](ActionInterval* a, Node*) { static_cast<EaseIn*>(a)->setRate(4.0f); }},
        {"SetRateInside",
         [](int*) { return RepeatForever::create(EaseIn::create(MoveBy::create(1.0f, Point(40, 0)), 2.0f)); }, 10,
         [](ActionInterval* a, Node*) {
             // The cast holds because this case's own maker built the loop around an EaseIn. The
             // change is made to the inner action, without the loop being told.
             static_cast<EaseIn*>(static_cast<RepeatForever*>(a)->getInnerAction())->setRate(0.5f);
         }},
        {"SetPeriod", [](int*) { return EaseElasticOut::create(MoveBy::create(1.0f, Point(40, 0))); }, 10,
         [](ActionInterval* a, Node*) { static_cast<EaseElasticOut*>(a)->setPeriod(0.7f); }},
        {"Restart", [](int*) { return MoveBy::create(1.0f, Point(40, 8)); }, 20,
         [](ActionInterval* a, Node* target) { a->startWithTarget(target); }},
        {"RestartInner", pingPong, 20,
         [](ActionInterval* a, Node* target) {
             // Restarts the child alone while the loop around it runs on.
             static_cast<RepeatForever*>(a)->getInnerAction()->startWithTarget(target);
         }},
        {"Stop", pingPong, 12, [](ActionInterval* a, Node*) { a->stop(); }},
        {"StepByHand", pingPong, 12, [](ActionInterval* a, Node*) { a->step(0.2f); }},
    };
}

}  // namespace

class InPlaceStepTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director()->runWithScene(scene);
        // Runs one frame with no time in it, so the scene is in place before a test adds nodes and
        // no action loses time to it.
        step(0);
    }

    // Position, scale, rotation and opacity all start away from their usual values. A tween that
    // began from a default instead of the node's present state would then give a different result.
    Node* placedNode() {
        Node* n = Node::create();
        n->setPosition(3, -7);
        n->setScale(1.5f);
        n->setRotation(20);
        n->setOpacity(200);
        scene->addChild(n);
        return n;
    }

    // Runs the case on one node through the director, and on another by stepping the action by hand as
    // the manager would; every frame the nodes, the calls and the actions' own getters agree to the bit.
    void expectSameAsByHand(const Case& c, float dt, int frames) {
        SCOPED_TRACE(c.name + " dt " + std::to_string(dt));
        Node* run = placedNode();
        Node* byHand = placedNode();
        int runCalls = 0, byHandCalls = 0;
        // Held by a reference of the test's own, since the manager lets go of a finished action
        // while its getters are still compared in later frames.
        RefPtr<ActionInterval> action(c.make(&runCalls));
        RefPtr<ActionInterval> reference(c.make(&byHandCalls));
        run->runAction(action.get());
        // Started by hand in the same frame in which the other action is given to its node, so
        // both begin from equal states.
        reference->startWithTarget(byHand);
        bool referenceDone = false;
        for (int frame = 0; frame < frames; ++frame) {
            SCOPED_TRACE(frame);
            // Both sides get the change at the same point, after the same number of steps and
            // before the next one.
            if (frame == c.pokeAt) {
                c.poke(action.get(), run);
                c.poke(reference.get(), byHand);
            }
            step(dt);
            // A finished action is not stepped any more, just as the manager drops it. Further
            // steps would make its elapsed time run ahead of the other side.
            if (!referenceDone) {
                reference->step(dt);
                // Follows the manager's order: step first, then ask whether the action is done,
                // then stop it.
                if (reference->isDone()) {
                    reference->stop();
                    referenceDone = true;
                }
            }
            // Compared for exact equality and not within a tolerance, so even a different order of
            // floating-point operations would be noticed.
            ASSERT_EQ(run->getPositionX(), byHand->getPositionX());
            ASSERT_EQ(run->getPositionY(), byHand->getPositionY());
            ASSERT_EQ(run->getScaleX(), byHand->getScaleX());
            ASSERT_EQ(run->getScaleY(), byHand->getScaleY());
            ASSERT_EQ(run->getRotation(), byHand->getRotation());
            ASSERT_EQ(run->getOpacity(), byHand->getOpacity());
            ASSERT_EQ(runCalls, byHandCalls);
            // Ties the moment of removal as well: the manager must let go of the action in the
            // very frame in which the reference finishes.
            ASSERT_EQ(run->numberOfRunningActions(), referenceDone ? 0u : 1u);
            ASSERT_EQ(action->getElapsed(), reference->getElapsed());
            ASSERT_EQ(action->isFirstTick(), reference->isFirstTick());
            ASSERT_EQ(action->isDone(), reference->isDone());
            // For loops the child's own time is compared too. It has to be right even if the
            // manager moved the node without stepping the child object itself. The second cast
            // needs no check, as both actions come from the same maker.
            if (auto* forever = dynamic_cast<RepeatForever*>(action.get())) {
                ActionInterval* inner = static_cast<RepeatForever*>(reference.get())->getInnerAction();
                ASSERT_EQ(forever->getInnerAction()->getElapsed(), inner->getElapsed());
                ASSERT_EQ(forever->getInnerAction()->isDone(), inner->isDone());
            }
        }
        // The node stays in the scene, and a loop would go on running through all the cases that
        // follow.
        run->stopAllActions();
    }

    Scene* scene = nullptr;
};

// Frame times that do and do not divide the durations, and steps longer than a whole child.
TEST_F(InPlaceStepTest, TweensAndWrappersStepAsTheirObjectsWould) {
    // 100 frames cover about 1.7 s at the shortest frame time, which is longer than the longest
    // single run of 1.2 s. Every action that can finish does so during the test.
    for (const Case& c : plainCases())
        for (float dt : {1 / 60.f, 0.037f, 0.25f}) expectSameAsByHand(c, dt, 100);
}

TEST_F(InPlaceStepTest, ChangesBetweenStepsAreSeenByTheNextStep) {
    // 80 frames are about 1.33 s, enough for a tween of 1 s to take the change and go on from it.
    for (const Case& c : pokedCases()) expectSameAsByHand(c, 1 / 60.f, 80);
}

// A paused target's kept action keeps its time; one stopped by tag leaves with the time it had, and
// starts from nothing when run again.
TEST_F(InPlaceStepTest, PausedAndStoppedActionsKeepTheirTime) {
    Node* node = placedNode();
    auto* go = MoveBy::create(0.5f, Point(10, 0));
    // The reference keeps the loop alive after it is stopped by tag, so that its time can be read
    // and the same object run again.
    RefPtr<RepeatForever> forever(RepeatForever::create(Sequence::create({go, go->reverse()})));
    forever->setTag(7);
    node->runAction(forever.get());
    // Added up in double and turned into a float just for the comparison. A sum kept in float
    // could round differently after several frames, and the check is exact.
    double elapsed = 0;
    for (int i = 0; i < 10; ++i) elapsed += 1 / 60.f;
    step(1 / 60.f, 10);
    EXPECT_EQ(forever->getElapsed(), static_cast<float>(elapsed));
    EXPECT_FALSE(forever->isFirstTick());

    node->pauseSchedulerAndActions();
    const float x = node->getPositionX();
    step(1 / 60.f, 10);
    // Ten frames passed while the target was paused, and neither the time nor the position may
    // show them.
    EXPECT_EQ(forever->getElapsed(), static_cast<float>(elapsed));
    EXPECT_EQ(node->getPositionX(), x);
    node->resumeSchedulerAndActions();
    step(1 / 60.f);
    // After the pause a single frame is added, not the ten that were missed.
    elapsed += 1 / 60.f;
    EXPECT_EQ(forever->getElapsed(), static_cast<float>(elapsed));

    node->stopActionByTag(7);
    step(1 / 60.f, 5);
    EXPECT_EQ(forever->getElapsed(), static_cast<float>(elapsed));
    // 11 frames are about 0.18 s, well inside the first loop of 1 s, so the child's time still
    // equals the loop's.
    EXPECT_EQ(forever->getInnerAction()->getElapsed(), static_cast<float>(elapsed));

    Node* other = placedNode();
    other->runAction(forever.get());
    // Running the action again clears its time at once, before any frame has been stepped.
    EXPECT_EQ(forever->getElapsed(), 0.0f);
    EXPECT_TRUE(forever->isFirstTick());
    step(1 / 60.f, 3);
    // Starting the sum at 0.0 makes every addition a double one, as in the loop further up.
    EXPECT_EQ(forever->getElapsed(), static_cast<float>(0.0 + 1 / 60.f + 1 / 60.f + 1 / 60.f));
}

// A child in two running sequences, a few frames apart, moves each node as the objects' own steps do.
TEST_F(InPlaceStepTest, AChildSharedByTwoSequencesStepsAsItsObjectsWould) {
    // The loop, the sequence and the delay are new on each call, and just the move is shared.
    auto make = [](MoveBy* shared) {
        return RepeatForever::create(Sequence::create({shared, DelayTime::create(0.1f)}));
    };
    Node* a = placedNode();
    Node* b = placedNode();
    Node* refA = placedNode();
    Node* refB = placedNode();
    MoveBy* shared = MoveBy::create(0.3f, Point(5, 1));
    // The reference side has a shared move of its own. Using the same object on both sides would
    // let the manager and the steps by hand disturb each other.
    MoveBy* refShared = MoveBy::create(0.3f, Point(5, 1));
    RefPtr<RepeatForever> forA(make(refShared)), forB(make(refShared));
    a->runAction(make(shared));
    forA->startWithTarget(refA);
    for (int frame = 0; frame < 90; ++frame) {
        SCOPED_TRACE(frame);
        // By frame 7 the shared move is 7 of its 18 frames into its first run. Starting the second
        // sequence then touches a child that the first is still using.
        if (frame == 7) {
            b->runAction(make(shared));
            forB->startWithTarget(refB);
        }
        step(1 / 60.f);
        // A is stepped before B, the order in which their actions were started. With a shared
        // child the order matters, because each step finds what the previous one left in it.
        forA->step(1 / 60.f);
        // Until frame 7 this loop has no target and must not be stepped.
        if (frame >= 7) forB->step(1 / 60.f);
        ASSERT_EQ(a->getPosition().x, refA->getPosition().x);
        ASSERT_EQ(a->getPosition().y, refA->getPosition().y);
        ASSERT_EQ(b->getPosition().x, refB->getPosition().x);
        ASSERT_EQ(b->getPosition().y, refB->getPosition().y);
    }
}

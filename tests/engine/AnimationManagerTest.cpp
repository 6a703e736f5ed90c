// Timelines built by hand: keyframes reached frame by frame, restarts, and which sequence a name plays.
#include <string>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

AnimationManager::Keyframe key(float time, float x) {
    AnimationManager::Keyframe k;
    k.time = time;
    k.numbers = {x, 0};
    return k;
}

class AnimationManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scene* scene = Scene::create();
        director()->runWithScene(scene);
        step(0);
        node = Node::create();
        scene->addChild(node);
        manager = adopt(new AnimationManager());
        manager->setRootNode(node);
        // x: 0 at 0 s, 10 at 1 s, 30 at 2 s, 30 until 3 s.
        add("walk", 3, {key(0, 0), key(1, 10), key(2, 30)});
        add("walk", 1, {key(0, -100)});  // a second sequence of the same name is never played by name
        add("back", 1, {key(0, 50), key(1, 40)});
    }
    void add(const char* name, float duration, std::vector<AnimationManager::Keyframe> keys) {
        AnimationManager::Sequence s;
        s.name = name;
        s.duration = duration;
        s.tracks.push_back({node, AnimationManager::Property::Position, std::move(keys)});
        manager->addSequence(std::move(s));
    }
    Node* node = nullptr;
    RefPtr<AnimationManager> manager;
};

TEST_F(AnimationManagerTest, FramesFollowTheKeyframesAndARestartStartsOver) {
    manager->runAnimationsForSequenceNamed("walk");
    struct Frame {
        float dt, x;
    };
    for (const Frame& f : {Frame{0.5f, 5}, Frame{0.25f, 7.5f}, Frame{0.5f, 15}, Frame{0.5f, 25}, Frame{0.5f, 30}}) {
        step(f.dt);
        EXPECT_FLOAT_EQ(node->getPositionX(), f.x) << f.dt;
    }
    // Played again from the middle of the last span: from the first keyframe again.
    manager->runAnimationsForSequenceNamed("walk");
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    manager->runAnimationsForSequenceNamed("back");
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 45);
    manager->runAnimationsForSequenceNamed("missing");  // logged and ignored
    EXPECT_EQ(manager->getRunningSequenceName(), "back");
}

// Playing again what played last reads what it kept of it: that must be the same as playing it afresh.
TEST_F(AnimationManagerTest, PlayingTheLastTimelineAgainIsPlayingItAfresh) {
    // The second "walk", started by its index, is not what the name plays.
    manager->runAnimationsForSequenceIndex(1, 0);
    EXPECT_FLOAT_EQ(node->getPositionX(), -100);
    manager->runAnimationsForSequenceNamed("walk");
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    // Again with a tween: from where it stands (5) to its first keyframe (0) over the tween.
    manager->runAnimationsForSequenceNamedTweenDuration("walk", 1);
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 2.5f);
    // Every timer dropped at once (as a director reset does), a timeline played over the running one
    // still gets its frames.
    director()->getScheduler()->unscheduleAll();
    manager->runAnimationsForSequenceNamed("walk");
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    EXPECT_EQ(manager->getRunningSequenceName(), "walk");
}

// Records completions; adds "late" when "early" completes, as a window adding a timeline of its own would.
struct Recorder : AnimationManagerDelegate {
    AnimationManager* manager = nullptr;
    Node* node = nullptr;
    std::vector<std::string> done;
    void completedAnimationSequenceNamed(const char* name) override {
        done.emplace_back(name);
        if (done.back() != "early") return;
        AnimationManager::Sequence late;
        late.name = "late";
        late.duration = 1;
        late.tracks.push_back({node, AnimationManager::Property::Position, {key(0, 70)}});
        manager->addSequence(std::move(late));
    }
};

TEST_F(AnimationManagerTest, ChainsPlayTheirNextLoopsStartOverAndAMissingNextStops) {
    Recorder recorder;
    recorder.manager = manager.get();
    recorder.node = node;
    manager->setDelegate(&recorder);
    auto chained = [&](const char* name, const char* next, float x) {
        AnimationManager::Sequence s;
        s.name = name;
        s.next = next;
        s.duration = 0.5f;
        s.tracks.push_back({node, AnimationManager::Property::Position, {key(0, x), key(0.5f, x + 10)}});
        manager->addSequence(std::move(s));
    };
    chained("loop", "loop", 100);
    chained("early", "late", 200);  // "late" is added only when "early" completes
    chained("lost", "nowhere", 300);

    manager->runAnimationsForSequenceNamed("loop");
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 105);
    step(0.25f);  // completes and starts over at its first keyframe
    EXPECT_EQ(manager->getRunningSequenceName(), "loop");
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 105);
    step(0.25f);
    EXPECT_EQ(recorder.done, (std::vector<std::string>{"loop", "loop"}));

    manager->runAnimationsForSequenceNamed("early");
    step(0.5f);
    EXPECT_EQ(manager->getRunningSequenceName(), "late");
    EXPECT_FLOAT_EQ(node->getPositionX(), 70);

    manager->runAnimationsForSequenceNamed("lost");
    step(0.5f);
    EXPECT_FALSE(manager->isRunning());
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    EXPECT_FLOAT_EQ(node->getPositionX(), 310);
    step(0.5f);
    EXPECT_EQ(recorder.done.back(), "lost");
    manager->setDelegate(nullptr);
}

// A timeline of many tracks and keys plays like a small one; a tween eases from the values before it.
TEST_F(AnimationManagerTest, LargeTimelinesAndTweensFollowTheirKeyframes) {
    Node* second = Node::create();
    Node* third = Node::create();
    node->addChild(second);
    node->addChild(third);
    AnimationManager::Sequence s;
    s.name = "big";
    s.duration = 4;
    std::vector<AnimationManager::Keyframe> many;
    for (int i = 0; i <= 8; ++i) many.push_back(key(0.5f * static_cast<float>(i), 10.0f * static_cast<float>(i * i)));
    s.tracks.push_back({node, AnimationManager::Property::Position, many});
    AnimationManager::Keyframe half, full;
    half.time = 0;
    half.numbers = {0.5f};  // one number scales both axes
    full.time = 2;
    full.numbers = {1.5f, 3};
    s.tracks.push_back({second, AnimationManager::Property::Scale, {half, full}});
    AnimationManager::Keyframe dim, bright;
    dim.numbers = {0};
    bright.time = 4;
    bright.numbers = {200};
    s.tracks.push_back({third, AnimationManager::Property::Opacity, {dim, bright}});
    manager->addSequence(std::move(s));

    manager->runAnimationsForSequenceNamed("big");
    EXPECT_FLOAT_EQ(second->getScaleY(), 0.5f);
    step(1.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 65);  // between 40 at 1 s and 90 at 1.5 s
    EXPECT_FLOAT_EQ(second->getScaleX(), 1.125f);
    EXPECT_FLOAT_EQ(second->getScaleY(), 2.0625f);
    EXPECT_EQ(third->getOpacity(), 62);
    step(2.75f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 640);
    EXPECT_FALSE(manager->isRunning());

    // Over a one-second tween x eases from where it stands (640) to the first keyframe (0).
    manager->runAnimationsForSequenceNamedTweenDuration("big", 1);
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 480);
    step(1.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
}

}  // namespace

// Timelines built by hand: keyframes reached frame by frame, restarts, and which sequence a name plays.
#include <vector>

#include "engine/layout/AnimationManager.h"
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

}  // namespace

// Sprite-frame animation played by the director: frame order in time, loops, restoring the first frame.
#include "engine/actions/Actions.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/SpriteTestBase.h"

using namespace engine;

namespace {

// Plays a four-frame animation on a sprite that starts with a picture outside the animation, so
// shown tells which frame is up, or 0 while the sprite has its own picture.
class AnimateTest : public SpriteTestBase {
protected:
    void SetUp() override {
        SpriteTestBase::SetUp();
        // Has to come first: walk and shown look up their frames by name in this cache.
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("role.plist"));
        Scene* scene = Scene::create();
        director()->runWithScene(scene);
        step(0);
        m_sprite = Sprite::create("button.png");
        scene->addChild(m_sprite);
    }

    // One round takes 4 * 0.05 = 0.2 s, and loops says how many rounds the animation holds.
    Animation* walk(unsigned int loops) {
        std::vector<SpriteFrame*> frames;
        for (int i = 1; i <= 4; ++i) {
            frames.push_back(SpriteFrameCache::getInstance()->spriteFrameByName("r" + std::to_string(i) + ".png"));
            // EXPECT and not ASSERT, because the fatal form returns without a value and so cannot
            // be used in a function that returns one.
            EXPECT_NE(frames.back(), nullptr);
        }
        return Animation::createWithSpriteFrames(frames, 0.05f, loops);
    }

    // The rN.png frame the sprite shows, 0 for none of them.
    int shown() const {
        for (int i = 1; i <= 4; ++i)
            if (m_sprite->isFrameDisplayed(
                    SpriteFrameCache::getInstance()->spriteFrameByName("r" + std::to_string(i) + ".png")))
                return i;
        return 0;
    }

    Sprite* m_sprite = nullptr;
};

}  // namespace

TEST_F(AnimateTest, FramesFollowDirectorTime) {
    Animation* animation = walk(1);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.2f);
    Animate* animate = Animate::create(animation);
    ASSERT_NE(animate, nullptr);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.2f);
    m_sprite->runAction(animate);

    // Steps of 0.035 s keep clear of the 0.05 s frame boundaries.
    const int expected[] = {1, 2, 3, 3, 4};  // at 0.035, 0.07, 0.105, 0.14, 0.175 s
    // The frame number is the whole part of time / 0.05, plus 1: 0.07 s gives 1.4 and so frame 2,
    // 0.14 s gives 2.8 and so frame 3.
    for (int frame : expected) {
        step(0.035f);
        EXPECT_EQ(shown(), frame) << "at " << director()->getTotalTime();
    }
    // Only 0.175 of 0.2 s have passed. The next step reaches 0.21 s and ends the animation.
    EXPECT_EQ(m_sprite->numberOfRunningActions(), 1u);
    step(0.035f);
    EXPECT_EQ(m_sprite->numberOfRunningActions(), 0u);
    EXPECT_EQ(shown(), 4);  // no restore: the last frame stays
}

TEST_F(AnimateTest, LoopsStartOverAndRestoreShowsTheFirstPictureAgain) {
    Animation* animation = walk(2);
    animation->setRestoreOriginalFrame(true);
    m_sprite->runAction(Animate::create(animation));
    // The second round begins at 0.2 s, so the sixth step, at 0.21 s, shows frame 1 again, and
    // 0.315 s is 0.115 s into that round, which is frame 3.
    const int expected[] = {1, 2, 3, 3, 4, 1, 1, 2, 3};  // 0.035 .. 0.315 s
    for (int frame : expected) {
        step(0.035f);
        EXPECT_EQ(shown(), frame) << "at " << director()->getTotalTime();
    }
    step(0.035f, 2);  // 0.35 s sits on a boundary; 0.385 s shows the last frame
    EXPECT_EQ(shown(), 4);
    step(0.035f);  // 0.42 s: done
    EXPECT_EQ(m_sprite->numberOfRunningActions(), 0u);
    // Restoring brings back the picture from before the animation, not frame 1, hence 0.
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(m_sprite->getContentSize(), Size(30, 20));  // button.png again
}

TEST_F(AnimateTest, CacheLooksUpByNameAndSpritesShowItsFrames) {
    Animation* animation = walk(1);
    AnimationCache::getInstance()->addAnimation(animation, "walk");
    EXPECT_EQ(AnimationCache::getInstance()->animationByName("walk"), animation);
    EXPECT_EQ(AnimationCache::getInstance()->animationByName("run"), nullptr);

    // The index counts from 0, so 2 picks the third frame, r3.png.
    m_sprite->setDisplayFrameWithAnimationName("walk", 2);
    EXPECT_EQ(shown(), 3);
    m_sprite->setDisplayFrameWithAnimationName("walk", 9);  // out of range: ignored
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(AnimateTest, RunsInsideSequencesAndForever) {
    int calls = 0;
    m_sprite->runAction(Sequence::create({Animate::create(walk(1)), CallFunc::create([&] { ++calls; })}));
    // Five steps make 0.175 s: the last frame is up, but the animation still runs and the call has
    // to wait.
    step(0.035f, 5);
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(calls, 0);
    // At 0.21 s the animation ends and the call follows in the same step.
    step(0.035f);
    EXPECT_EQ(calls, 1);

    // The sprite still shows frame 4 from the run before, so the 1 expected first proves that the
    // new action set its own frame.
    m_sprite->runAction(RepeatForever::create(Animate::create(walk(1))));
    const int expected[] = {1, 2, 3, 3, 4, 1, 1, 2, 3};  // the second round starts over
    for (int frame : expected) {
        step(0.035f);
        EXPECT_EQ(shown(), frame) << "at " << director()->getTotalTime();
    }
    // 0.315 s is past the 0.2 s of one round, yet the action must still be running.
    EXPECT_EQ(m_sprite->numberOfRunningActions(), 1u);
}

// The drink bubble over a guest: its picture and mark, the timed removal and its stop, and a bubble made
// without its frame.
#include <gtest/gtest.h>

#include "drinks/DrinkSprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/HubTest.h"

namespace {

// Runs a drink bubble through its life on a live scene: creation, a change of picture, timed
// removal and creation with no frame to show. SetUp loads the two plists first, because the bubble
// finds its picture by frame name. Each test gets its bubble from one helper that hangs it in the
// scene, then drives time with step and reads the outcome from the bubble's parent and tagged
// children.
class DrinkSpriteTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        frames->addSpriteFramesWithFile("sceneui.plist");
        frames->addSpriteFramesWithFile("jiupuicon.plist");
    }
    DrinkSprite* bubble(bool mark) {
        DrinkSprite* b = DrinkSprite::createDrinkSprite("i-wine-1.png", mark);
        if (b) scene()->addChild(b);
        return b;
    }
    static engine::Sprite* picture(DrinkSprite* b) {
        return dynamic_cast<engine::Sprite*>(b->getChildByTag(DrinkSprite::kPictureTag));
    }
    static engine::Node* mark(DrinkSprite* b) { return b->getChildByTag(DrinkSprite::kMarkTag); }
};

}  // namespace

TEST_F(DrinkSpriteTest, ShowsTheDrinkInItsFrameAndTheMarkOnRequest) {
    DrinkSprite* b = bubble(false);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getContentSize(), engine::Size(48, 48));
    EXPECT_EQ(b->getFrameName(), "i-wine-1.png");
    ASSERT_NE(picture(b), nullptr);
    EXPECT_EQ(picture(b)->getPosition(), engine::Point(24, 48 * 0.55f));
    EXPECT_FLOAT_EQ(picture(b)->getScale(), 0.6f);
    ASSERT_NE(mark(b), nullptr);
    EXPECT_EQ(mark(b)->getPosition(), engine::Point(48 * 0.6f, 48 * 0.35f));
    EXPECT_FLOAT_EQ(mark(b)->getScale(), 0.5f);
    EXPECT_FALSE(mark(b)->isVisible());

    engine::SpriteFrame* beer = engine::SpriteFrameCache::getInstance()->spriteFrameByName("dr_beer.png");
    // Beer differs from the wine frame given at creation, so finding it displayed proves that the
    // picture was swapped.
    b->setDiplayFrame(beer, true);
    EXPECT_TRUE(b->isMarked());
    EXPECT_TRUE(mark(b)->isVisible());
    EXPECT_TRUE(picture(b)->isFrameDisplayed(beer));
    b->setDiplayFrame(nullptr, false);  // no frame: the picture stays
    EXPECT_TRUE(picture(b)->isFrameDisplayed(beer));
    EXPECT_FALSE(mark(b)->isVisible());
    EXPECT_TRUE(mark(bubble(true))->isVisible());
}

TEST_F(DrinkSpriteTest, GoesOnceItsCountPassesFiveSecondsUnlessStopped) {
    // Counting from 0 it goes after 5 s, from 2 after 3 s.
    const struct {
        float start;
        // Number of 0.1 s steps the bubble must survive: from 2, 29 steps bring the count to 4.9,
        // and the following 0.2 s takes it to 5.1.
        int tenthsKept;
    } cases[] = {{0, 49}, {2, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // The reference keeps the bubble alive after the scene lets it go, so its parent can still
        // be read.
        engine::RefPtr<DrinkSprite> b(bubble(false));
        b->actionRemove(c.start);
        step(0.1f, c.tenthsKept);
        EXPECT_EQ(b->getParent(), scene());
        step(0.2f);
        EXPECT_EQ(b->getParent(), nullptr);
    }
    engine::RefPtr<DrinkSprite> kept(bubble(false));
    kept->actionRemove(0);
    step(4.0f);
    kept->stopAction();
    // Seven seconds have passed by now, well beyond the limit, so only the stop explains a bubble
    // still in place.
    step(3.0f);
    EXPECT_EQ(kept->getParent(), scene());
    EXPECT_LT(kept->getElapsed(), 5.0f);
}

TEST_F(DrinkSpriteTest, WithoutItsFrameTheBubbleIsEmptyAndStillWorks) {
    // Must come before the bubble is made, as SetUp has already loaded the frames.
    testsupport::FreshCaches caches;
    engine::RefPtr<DrinkSprite> b(bubble(true));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    b->setDiplayFrame(nullptr, true);
    b->actionRemove(4.5f);
    step(0.6f);
    EXPECT_EQ(b->getParent(), nullptr);
}

// Nine-patch sprites: preferred size, cap insets and the inset setters, creation failures.
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/SpriteTestBase.h"

using namespace engine;

using Scale9SpriteTest = SpriteTestBase;

TEST_F(Scale9SpriteTest, PreferredSizeSetsTheContentSizeAndInsetsStay) {
    // The last rectangle is the stretchable centre, measured in the 30 x 20 picture. The right
    // inset is what remains beside it, 30 - 10 - 4 = 16, and the bottom one is 20 - 8 - 4 = 8.
    Scale9Sprite* bubble = Scale9Sprite::create("button.png", Rect(0, 0, 30, 20), Rect(10, 8, 4, 4));
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getOriginalSize(), Size(30, 20));
    EXPECT_EQ(bubble->getContentSize(), Size(30, 20));
    EXPECT_EQ(bubble->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(bubble->getInsetLeft(), 10);
    EXPECT_FLOAT_EQ(bubble->getInsetTop(), 8);
    EXPECT_FLOAT_EQ(bubble->getInsetRight(), 16);
    EXPECT_FLOAT_EQ(bubble->getInsetBottom(), 8);

    bubble->setPreferredSize(Size(220, 61));
    EXPECT_EQ(bubble->getContentSize(), Size(220, 61));
    EXPECT_EQ(bubble->getPreferredSize(), Size(220, 61));
    // The borders come off the new size: 220 - 10 - 16 = 194 wide and 61 - 8 - 8 = 45 high.
    EXPECT_EQ(bubble->getCenterRect(), Rect(10, 8, 194, 45));  // corners keep their size
    // Setting the content size directly lays the patches out again but leaves the preferred size
    // and the cap insets as they were.
    bubble->setContentSize(Size(100, 40));
    EXPECT_EQ(bubble->getCapInsets(), Rect(10, 8, 4, 4));
    EXPECT_EQ(bubble->getPreferredSize(), Size(220, 61));
    EXPECT_EQ(bubble->getCenterRect(), Rect(10, 8, 74, 24));

    // Narrower than its borders: they shrink in proportion, the centre is empty.
    bubble->setContentSize(Size(13, 40));
    // Left and right need 10 + 16 = 26 units but only 13 are there, so both are halved to 5 and 8.
    // The height of 40 still holds its 8 + 8, so the vertical borders are not scaled.
    EXPECT_EQ(bubble->getCenterRect(), Rect(5, 8, 0, 24));

    // Insets are kept in picture units, not in those of the squeezed sprite. The right inset stays
    // 16, so the centre widens to 30 - 2 - 16 = 12.
    bubble->setInsetLeft(2);
    EXPECT_EQ(bubble->getCapInsets(), Rect(2, 8, 12, 4));
}

TEST_F(Scale9SpriteTest, ZeroInsetsMeanTheMiddleThirdAndFramesWork) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("role.plist"));
    Scale9Sprite* s = Scale9Sprite::createWithSpriteFrameName("r2.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getOriginalSize(), Size(32, 32));
    // The stored insets stay empty; the thirds appear only in the effective ones, worked out from
    // the 32 x 32 frame.
    EXPECT_EQ(s->getCapInsets(), Rect());
    EXPECT_EQ(s->getEffectiveCapInsets(), Rect(32.0f / 3, 32.0f / 3, 32.0f / 3, 32.0f / 3));
    s->setPreferredSize(Size(64, 40));
    EXPECT_TRUE(s->setSpriteFrame(SpriteFrameCache::getInstance()->spriteFrameByName("r3.png")));
    EXPECT_EQ(s->getContentSize(), Size(64, 40));  // a new picture keeps the size
    Scale9Sprite* resized = s->resizableSpriteWithCapInsets(Rect(4, 4, 24, 24));
    ASSERT_NE(resized, nullptr);
    EXPECT_EQ(resized->getContentSize(), Size(64, 40));
    EXPECT_EQ(resized->getCapInsets(), Rect(4, 4, 24, 24));

    // Insets past the picture are clamped.
    s->setCapInsets(Rect(30, -5, 10, 10));
    // The width is cut to the 2 units left of 32 after x = 30. A negative y moves to 0 without
    // costing height, so 10 stays 10.
    EXPECT_EQ(s->getEffectiveCapInsets(), Rect(30, 0, 2, 10));

    EXPECT_EQ(Scale9Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("missing.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrame(nullptr), nullptr);
    // A sprite without a picture is still a valid node that takes a size, unlike the failed loads
    // above, which give null.
    Scale9Sprite* empty = Scale9Sprite::create();
    ASSERT_NE(empty, nullptr);
    empty->setPreferredSize(Size(50, 20));
    EXPECT_EQ(empty->getContentSize(), Size(50, 20));
}

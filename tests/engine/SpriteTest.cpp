// Sprites: display frames, texture rects, flipping and mirroring, colour layers.
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameApplier.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "support/SpriteTestBase.h"

using namespace engine;

using SpriteTest = SpriteTestBase;

// A frame from a sheet brings four things at once: its texture, the rect in it, whether it lies
// rotated there, and the untrimmed size. Each is checked, then the first frame is put back to show
// that the switch can be undone.
TEST_F(SpriteTest, DisplayFramesSwitchTextureRectAndSize) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("role.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("format2.plist"));
    Sprite* s = Sprite::create("button.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(30, 20));
    EXPECT_EQ(s->getAnchorPoint(), Point(0.5f, 0.5f));
    // This reference keeps the first frame alive while the sprite shows f.png, so it can be
    // compared and put back later.
    RefPtr<SpriteFrame> original(s->displayFrame());

    s->setDisplayFrame(frames->spriteFrameByName("f.png"));
    EXPECT_EQ(s->getTexture(), TextureCache::getInstance()->textureForKey("role.png"));
    EXPECT_EQ(s->getTextureRect(), Rect(32, 0, 30, 28));
    EXPECT_TRUE(s->isTextureRectRotated());
    // The content size is that of the untrimmed picture, 34 x 32, not of the 30 x 28 rect. Layout
    // therefore doesn't shift when a sheet trims its frames.
    EXPECT_EQ(s->getContentSize(), Size(34, 32));
    EXPECT_TRUE(s->isFrameDisplayed(frames->spriteFrameByName("f.png")));
    EXPECT_FALSE(s->isFrameDisplayed(frames->spriteFrameByName("r2.png")));
    EXPECT_FALSE(s->isFrameDisplayed(original.get()));

    s->setDisplayFrame(nullptr);  // ignored
    EXPECT_EQ(s->getContentSize(), Size(34, 32));
    s->setDisplayFrame(original.get());
    EXPECT_TRUE(s->isFrameDisplayed(original.get()));
    EXPECT_EQ(s->getContentSize(), Size(30, 20));

    // A texture rect crops and resizes; flipping mirrors the trim offset.
    s->setTextureRect(Rect(2, 2, 10, 8));
    EXPECT_EQ(s->getContentSize(), Size(10, 8));
    // Setting the frame again replaces the 10 x 8 crop and brings back the trim offset that the
    // flip below acts on.
    s->setDisplayFrame(frames->spriteFrameByName("f.png"));
    s->setFlipX(true);
    // Unflipped, x would be 2 + 1 = 3; the flip turns the sign of the trim offset only. On y the
    // centred gap of (32 - 28) / 2 = 2 is cancelled by the frame's own offset, which a horizontal
    // flip leaves alone.
    EXPECT_EQ(s->getOffsetPosition(), Point(1, 0));  // (34-30)/2 - 1
    EXPECT_TRUE(s->isFlipX());
}

TEST_F(SpriteTest, CreationFromTextureRectAndFailures) {
    Texture2D* role = TextureCache::getInstance()->addImage("role.png");
    Sprite* part = Sprite::createWithTexture(role, Rect(32, 0, 32, 32));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getContentSize(), Size(32, 32));
    Sprite* fromFile = Sprite::create("role.png", Rect(0, 0, 16, 8));
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), Size(16, 8));
    // A null texture, a null frame or a missing file gives no sprite at all, so callers must test
    // the result.
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::create("missing.png", Rect(0, 0, 1, 1)), nullptr);
    // Creating with no arguments does succeed, but there is no texture and so no frame:
    // displayFrame() can return null on a valid sprite.
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->displayFrame(), nullptr);
}

TEST_F(SpriteTest, NegativeScaleMirrorsAroundTheAnchor) {
    Sprite* s = Sprite::create("button.png");
    ASSERT_NE(s, nullptr);
    s->setPosition(100, 100);
    // The anchor is moved to the left edge because a box around a centred anchor, 85 to 115, would
    // be the same mirrored or not.
    s->setAnchorPoint(Point(0, 0.5f));
    s->setScaleX(-1);
    Rect box = s->boundingBox();
    // The 30 wide picture would reach from 100 to 130. Mirrored about its left edge it covers 70
    // to 100, and the box must still give its smaller edge as the minimum.
    EXPECT_FLOAT_EQ(box.getMinX(), 70);
    EXPECT_FLOAT_EQ(box.getMaxX(), 100);
    s->setColor(Color3B(10, 20, 30));
    s->setOpacity(128);
    EXPECT_EQ(s->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(s->getOpacity(), 128);
}

TEST_F(SpriteTest, ColourLayersKeepColourOpacityAndSize) {
    LayerColor* shade = LayerColor::create(Color4B(0, 0, 0, 186), 480, 40);
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getColor(), Color3B(0, 0, 0));
    // The alpha of the four-part colour becomes the layer's opacity, while getColor() gives the
    // other three parts.
    EXPECT_EQ(shade->getOpacity(), 186);
    EXPECT_EQ(shade->getContentSize(), Size(480, 40));
    shade->changeWidth(800);
    shade->changeHeight(60);
    EXPECT_EQ(shade->getContentSize(), Size(800, 60));

    LayerGradient* g = LayerGradient::create(Color4B(255, 0, 0, 200), Color4B(0, 0, 255, 50), Point(1, 0));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getStartColor(), Color3B(255, 0, 0));
    EXPECT_EQ(g->getEndColor(), Color3B(0, 0, 255));
    EXPECT_EQ(g->getStartOpacity(), 200);
    EXPECT_EQ(g->getEndOpacity(), 50);
    // The alphas of the two ends stay with the ends; the layer's own opacity starts at full, not
    // at 200 or 50.
    EXPECT_EQ(g->getOpacity(), 255);
    EXPECT_EQ(g->getVector(), Point(1, 0));
}

TEST_F(SpriteTest, TimelineFramesReachSpritesOnly) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("role.plist"));
    Sprite* s = Sprite::create("button.png");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(applySpriteFrame(s, "r2.png"));
    EXPECT_TRUE(s->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("r2.png")));
    // An unknown frame name is reported by the result and leaves r2.png on display.
    EXPECT_FALSE(applySpriteFrame(s, "r9.png"));
    EXPECT_TRUE(s->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("r2.png")));
    // The frame name is a good one here, so the refusal comes from the node not being a sprite.
    EXPECT_FALSE(applySpriteFrame(Node::create(), "r2.png"));
}

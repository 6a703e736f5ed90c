// The image progress bar and the touch-testing sprite.
#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/Scene.h"
#include "engine/ui/InputDriver.h"
#include "shell/hub/Global.h"
#include "shell/widgets/ProgressBar.h"
#include "shell/widgets/TouchSprite.h"
#include "support/FreshCaches.h"
#include "support/FreshFiles.h"
#include "support/InputTest.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

// Tries the progress bar and the touch sprite on picture files the fixture writes itself, so their
// sizes are known. A bar test gives the bar a container, creates it with init, then feeds values
// to run and reads the timer and label back. The touch test hangs a sprite on an offset parent and
// sends touches through the input driver. Display mode lives on the shared Global and changes the
// bar's layout, so it is put to 0 before and after each test.
class SmallWidgetsTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        for (const char* name : {"p_top.png", "p_bar.png", "bar.png"})
            ASSERT_TRUE(testsupport::writeWritable(name, testsupport::pngBytes(200, 20)));
        ASSERT_TRUE(testsupport::writeWritable("sz_004.png", testsupport::pngBytes(160, 22)));
        Global::instance()->displayMode = 0;
    }
    void TearDown() override {
        Global::instance()->displayMode = 0;
        InputTest::TearDown();
        testsupport::FreshCaches::drop();
    }
    testsupport::FreshFiles m_files;
    testsupport::FreshCaches m_caches;
};

}  // namespace

TEST_F(SmallWidgetsTest, ProgressBarShowsThePercentageAndSaysWhenFull) {
    RefPtr<ProgressBar> bar(ProgressBar::create());
    ASSERT_FALSE(bar->init()) << "no container yet";
    Node* container = Node::create();
    scene()->addChild(container);
    bar->setContainer(container);
    bar->setScale(0.5);
    bar->setTotal(200);
    ASSERT_TRUE(bar->init());
    ASSERT_EQ(container->getChildrenCount(), 1u);
    ProgressTimer* timer = bar->getTimer();
    EXPECT_EQ(bar->getRoot()->getChildByTag(ProgressBar::kTimerTag), timer);
    EXPECT_EQ(timer->getPosition(), Point(248, 64));
    EXPECT_EQ(timer->getScale(), 0.5f);
    EXPECT_EQ(timer->getBarChangeRate(), Point(1, 0));
    EXPECT_EQ(timer->getMidpoint(), Point(0, 0));
    EXPECT_EQ(bar->getLabel()->getString(), "100");

    // With a total of 200 the percentage is value / 200: 100 gives 50. Results are held within 0
    // to 100, so 500 shows 100 and counts as full, while -20 shows 0. NaN must end as 0 and not
    // full.
    const struct {
        double value;
        float percent;
        const char* text;
        bool full;
    } cases[] = {{100, 50, "50", false}, {200, 100, "100", true},
                 {0, 0, "0", false},     {500, 100, "100", true},
                 {-20, 0, "0", false},   {std::numeric_limits<double>::quiet_NaN(), 0, "0", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(bar->run(c.value), c.full) << c.value;
        EXPECT_FLOAT_EQ(timer->getPercentage(), c.percent) << c.value;
        EXPECT_EQ(bar->getLabel()->getString(), c.text) << c.value;
    }
    // A total of zero has no ratio to work out; it counts as full and shows 100.
    bar->setTotal(0);
    EXPECT_TRUE(bar->run(0));
    EXPECT_EQ(bar->getLabel()->getString(), "100");
}

TEST_F(SmallWidgetsTest, ProgressBarDigitsAndOffsetFollowTheDisplayMode) {
    const struct {
        int mode;
        float x;
        unsigned int width, height;
    } cases[] = {{0, 248, 16, 22}, {1, 244, 8, 11}, {2, 244, 16, 20}};
    // Each mode gets its own bar, with the mode set before the bar is made. Mode 1 expects half of
    // mode 0's digit cell, 8 x 11 against 16 x 22, and a timer 4 units further left.
    for (const auto& c : cases) {
        Global::instance()->displayMode = c.mode;
        RefPtr<ProgressBar> bar(ProgressBar::create());
        bar->setContainer(scene());
        ASSERT_TRUE(bar->init());
        EXPECT_EQ(bar->getTimer()->getPositionX(), c.x);
        EXPECT_EQ(bar->getLabel()->getItemWidth(), c.width);
        EXPECT_EQ(bar->getLabel()->getItemHeight(), c.height);
    }
}

TEST_F(SmallWidgetsTest, ProgressBarWithAMissingPictureAddsNothingAndStillAnswers) {
    RefPtr<ProgressBar> bar(ProgressBar::create());
    bar->setBarImage("missing.png");
    bar->setContainer(scene());
    bar->setTotal(10);
    const unsigned int before = scene()->getChildrenCount();
    EXPECT_FALSE(bar->init());
    EXPECT_EQ(scene()->getChildrenCount(), before);
    // The bar failed to init, yet run still compares with the total: 10 of 10 is full, 9 of 10 is
    // not.
    EXPECT_TRUE(bar->run(10));
    EXPECT_FALSE(bar->run(9));
}

TEST_F(SmallWidgetsTest, TouchSpriteTellsTouchesInsideItsBox) {
    Node* parent = Node::create();
    parent->setPosition(Point(100, 50));
    scene()->addChild(parent);
    TouchSprite* sprite = TouchSprite::create("bar.png");  // 200 x 20, centred on (100, 10) in the parent
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(Point(100, 10));
    parent->addChild(sprite);
    dispatcher()->addTargetedDelegate(sprite, 0, true);
    // In scene coordinates the centre is (100 + 100, 50 + 10) = (200, 60), so the box spans x 100
    // to 300 and y 50 to 70. Two points lie just inside opposite corners; x 99 and y 71 fall one
    // unit outside.
    const struct {
        float x, y;
        bool inside;
    } cases[] = {{200, 60, true}, {101, 51, true}, {299, 69, true}, {99, 60, false}, {200, 71, false}};
    for (const auto& c : cases) {
        InputDriver::touchBegan(0, c.x, c.y);
        EXPECT_EQ(dispatcher()->claims(sprite, dispatcher()->findTouch(0)), c.inside) << c.x << "," << c.y;
        InputDriver::touchEnded(0, c.x, c.y);
    }
    dispatcher()->removeDelegate(sprite);
}

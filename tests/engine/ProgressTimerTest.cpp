// Progress timers: percentage clamping, bar geometry from midpoint and change rate, radial sweep.
#include <cmath>

#include "engine/actions/ActionInterval.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/SpriteTestBase.h"

using namespace engine;

using ProgressTimerTest = SpriteTestBase;

TEST_F(ProgressTimerTest, PercentageIsClampedToZeroToHundred) {
    ProgressTimer* p = ProgressTimer::create(Sprite::create("button.png"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getContentSize(), Size(30, 20));
    EXPECT_EQ(p->getType(), ProgressTimerType::Radial);
    EXPECT_FLOAT_EQ(p->getPercentage(), 0);
    // NAN ends as 0 instead of being kept, and the infinities go to the nearer end: -INFINITY
    // gives 0 and INFINITY gives 100.
    struct Case {
        float given, kept;
    } cases[] = {{42.5f, 42.5f}, {-5, 0}, {150, 100}, {100, 100}, {0, 0}, {NAN, 0}, {INFINITY, 100}, {-INFINITY, 0}};
    ProgressTarget* target = p;  // what progress actions drive
    for (const Case& c : cases) {
        target->setPercentage(c.given);
        EXPECT_FLOAT_EQ(target->getPercentage(), c.kept) << c.given;
    }
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(ProgressTimerTest, BarGrowsFromTheMidpointAlongTheChangeRate) {
    ProgressTimer* p = ProgressTimer::create(Sprite::create("button.png"));
    ASSERT_NE(p, nullptr);
    p->setType(ProgressTimerType::Bar);
    // Per axis, the bar shows full * (1 - rate + rate * percentage / 100) and starts at midpoint *
    // (full - shown). In the second case the width is 30 * 0.25 = 7.5 and the left edge is 1 * (30
    // - 7.5) = 22.5. Rate 0 leaves the height at its full 20.
    struct Case {
        Point midpoint, rate;
        float percentage;
        Rect shown;
    } cases[] = {
        {Point(0, 0.5f), Point(1, 0), 50, Rect(0, 0, 15, 20)},        // left to right
        {Point(1, 0.5f), Point(1, 0), 25, Rect(22.5f, 0, 7.5f, 20)},  // right to left
        {Point(0.5f, 0), Point(0, 1), 10, Rect(0, 0, 30, 2)},         // bottom up
        {Point(0.5f, 0.5f), Point(1, 1), 50, Rect(7.5f, 5, 15, 10)},  // from the centre both ways
        {Point(2, -1), Point(1, 0), 100, Rect(0, 0, 30, 20)},         // midpoint clamped
    };
    for (const Case& c : cases) {
        p->setMidpoint(c.midpoint);
        p->setBarChangeRate(c.rate);
        p->setPercentage(c.percentage);
        EXPECT_EQ(p->getBarRect(), c.shown) << c.midpoint.x << "," << c.midpoint.y << " " << c.percentage;
    }
    // The same timer now sweeps an angle: 25 percent of 360 degrees is 90, and reversing only
    // turns the sign.
    p->setType(ProgressTimerType::Radial);
    p->setPercentage(25);
    EXPECT_FLOAT_EQ(p->getSweepAngle(), 90);
    p->setReverseProgress(true);
    EXPECT_TRUE(p->isReverseDirection());
    EXPECT_FLOAT_EQ(p->getSweepAngle(), -90);
}

TEST_F(ProgressTimerTest, ProgressActionsDriveTheTimer) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    step(0);
    ProgressTimer* p = ProgressTimer::create(Sprite::create("button.png"));
    ASSERT_NE(p, nullptr);
    scene->addChild(p);
    // The action interpolates towards the given 120, and the timer clamps what it is handed. A
    // quarter of the way is 20 + 100 * 0.25 = 45; an end cut to 100 beforehand would give 40.
    p->runAction(ProgressFromTo::create(1.0f, 20, 120));  // the end is clamped
    step(0.25f);
    EXPECT_FLOAT_EQ(p->getPercentage(), 45);
    // Three more quarter seconds complete the one-second action. Its last value, 120, is kept as
    // 100, and the finished action leaves the node.
    step(0.25f, 3);
    EXPECT_FLOAT_EQ(p->getPercentage(), 100);
    EXPECT_EQ(p->numberOfRunningActions(), 0u);
}

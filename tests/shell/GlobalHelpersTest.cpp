// The hub's formatting, time, random and geometry helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "shell/hub/Global.h"
#include "support/EngineTest.h"

namespace {

// Checks the hub's static helpers, mostly by running tables of inputs against expected results.
// The time helpers read the engine clock, which a test pins to a chosen millisecond, and the
// random helper draws from the engine's seedable source, so both can be tested exactly. The tables
// lean on boundaries: unit changes, negative values, the ends of int, and touching edges.
class GlobalHelpersTest : public EngineTest {
protected:
    void TearDown() override {
        // The pinned time is shared by the whole process, so it has to be undone even after a
        // failed test.
        engine::Clock::useRealClock();
        EngineTest::TearDown();
    }
};

}  // namespace

// Hours are not capped, so 360000 seconds reads 100:00:00. The shorter forms drop the larger units
// instead of folding them in: 3600 seconds is 00:00 in minutes and seconds. Negative times read as
// zero, and INT_MIN is listed because it has no positive counterpart in an int.
TEST_F(GlobalHelpersTest, TimeTexts) {
    struct Case {
        int seconds;
        const char* full;
        const char* minutes;
        const char* secs;
    } cases[] = {
        {0, "00:00:00", "00:00", "00"},       {9, "00:00:09", "00:09", "09"},    {60, "00:01:00", "01:00", "00"},
        {3599, "00:59:59", "59:59", "59"},    {3600, "01:00:00", "00:00", "00"}, {86399, "23:59:59", "59:59", "59"},
        {360000, "100:00:00", "00:00", "00"}, {-5, "00:00:00", "00:00", "00"},   {INT_MIN, "00:00:00", "00:00", "00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Global::timeFormat(c.seconds), c.full) << c.seconds;
        EXPECT_EQ(Global::timeFormatM(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(Global::timeFormatS(c.seconds), c.secs) << c.seconds;
    }
}

// The text uses the largest unit that fits and rounds down: 86399 seconds is still 23 hours, one
// more makes 1 day. Days have no upper limit, and a negative time reads as 0 seconds.
TEST_F(GlobalHelpersTest, TimeSinceLastLogin) {
    const std::pair<int, const char*> cases[] = {
        {0, "0 秒 前登陆"},       {59, "59 秒 前登陆"},     {60, "1 分钟 前登陆"},
        {3599, "59 分钟 前登陆"}, {3600, "1 小时 前登陆"},  {86399, "23 小时 前登陆"},
        {86400, "1 天 前登陆"},   {864000, "10 天 前登陆"}, {-30, "0 秒 前登陆"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(Global::logoTimeFormat(seconds), text) << seconds;
}

TEST_F(GlobalHelpersTest, TimeReadsComeFromTheEngineClock) {
    engine::Clock::setFixedMillis(1'700'000'123'456);
    EXPECT_EQ(Global::currentTimeInS(), 1'700'000'123);
    EXPECT_DOUBLE_EQ(Global::getSystemTime(), 1'700'000'123'456.0);
    // Taking 395 x 2^32 from the milliseconds leaves 3488041536, which is above INT_MAX, so
    // another 2^32 comes off and gives -806925760.
    EXPECT_EQ(Global::secondNow(), -806925760);  // the low 32 bits, read as signed

    // The 32-bit millisecond count wraps instead of saturating.
    const std::pair<std::int64_t, int> wraps[] = {
        {(1LL << 32) + 5, 5}, {(1LL << 31), INT_MIN}, {(1LL << 31) - 1, INT_MAX}, {(1LL << 32) - 1, -1}};
    for (auto [millis, expected] : wraps) {
        engine::Clock::setFixedMillis(millis);
        EXPECT_EQ(Global::secondNow(), expected) << millis;
    }
    // Continues from the last entry of the table: 2^32 - 1 plus 2 is 2^32 + 1, whose low 32 bits
    // are 1. Reordering the table would break this.
    engine::Clock::advanceMillis(2);
    EXPECT_EQ(Global::secondNow(), 1);
}

TEST_F(GlobalHelpersTest, RandomStaysInItsRangeAndNeverDividesByZero) {
    std::set<int> seen;
    for (int i = 0; i < 600; ++i) {
        int v = Global::random(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        seen.insert(v);
    }
    // Both ends belong to the range. With 600 even draws the chance of missing one of six values
    // is negligible.
    EXPECT_EQ(seen.size(), 6u);

    // One value, empty and reversed ranges, and the widest range.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Global::random(5, 5), 5);
        // A span counted as max - min + 1 is 0 here, which a remainder could not divide by; the
        // first argument comes back for this and the reversed ranges.
        EXPECT_EQ(Global::random(3, 2), 3);
        EXPECT_EQ(Global::random(10, 1), 10);
        EXPECT_EQ(Global::random(INT_MAX, INT_MIN), INT_MAX);
        Global::random(INT_MIN, INT_MAX);  // the span does not fit an int; must not overflow
    }
}

// Equal sequences after equal seeds show that the helper draws from engine::Random; twenty matches
// out of 1001 values would not happen by luck.
TEST_F(GlobalHelpersTest, RandomFollowsTheSeededSource) {
    engine::Random::seed(99);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Global::random(0, 1000));
    engine::Random::seed(99);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Global::random(0, 1000), first[i]);
}

// sumValues adds the numbers below n, so 4 gives 0 + 1 + 2 + 3 = 6, and a negative n gives 0.
TEST_F(GlobalHelpersTest, SumsAndDiagonalWalk) {
    const std::pair<int, int> sums[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 3}, {4, 6}, {10, 45}};
    for (auto [n, sum] : sums) EXPECT_EQ(Global::sumValues(n), sum) << n;
    EXPECT_EQ(Global::sumValue(2, 2), 6);

    // Over a c by d grid (a below d, b below c) the walk numbers every cell once, from 1 to c x d.
    const std::pair<int, int> grids[] = {{3, 3}, {4, 2}, {2, 4}, {5, 3}, {1, 6}, {7, 7}};
    for (auto [c, d] : grids) {
        std::vector<int> values;
        for (int a = 0; a < d; ++a)
            for (int b = 0; b < c; ++b) values.push_back(Global::getValue(a, b, c, d));
        // Sorting makes a repeated or skipped number show up against 1 to c x d, but hides the
        // order of the walk; the three single calls after the loop pin that on a 3 by 3 grid.
        std::sort(values.begin(), values.end());
        std::vector<int> expected(c * d);
        for (int i = 0; i < c * d; ++i) expected[i] = i + 1;
        EXPECT_EQ(values, expected) << c << "x" << d;
    }
    EXPECT_EQ(Global::getValue(0, 0, 3, 3), 1);
    EXPECT_EQ(Global::getValue(1, 0, 3, 3), 3);
    EXPECT_EQ(Global::getValue(2, 2, 3, 3), 9);
}

// Rectangles that share only an edge or a corner do not collide, such as one starting at x = 10
// where the base ends, while half a unit of overlap does.
TEST_F(GlobalHelpersTest, RectanglesCollideOnlyWithPositiveOverlap) {
    const engine::Rect base(0, 0, 10, 10);
    struct Case {
        engine::Rect other;
        bool hit;
    } cases[] = {
        {{5, 5, 10, 10}, true}, {{10, 0, 5, 5}, false},   {{0, 10, 5, 5}, false},     {{-5, -5, 5, 5}, false},
        {{2, 2, 1, 1}, true},   {{-1, -1, 12, 12}, true}, {{9.5f, 9.5f, 1, 1}, true}, {{20, 20, 1, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Global::rectColl(base, c.other), c.hit) << c.other.origin.x << "," << c.other.origin.y;
        // The answer must not depend on the order of the arguments.
        EXPECT_EQ(Global::rectColl(c.other, base), c.hit);
    }
}

TEST_F(GlobalHelpersTest, TouchInNodeTestsInTheParentsSpace) {
    engine::RefPtr<engine::Node> parent = engine::Node::create();
    engine::Node* child = engine::Node::create();
    parent->setPosition(100, 50);
    child->setContentSize({40, 20});
    child->setPosition(10, 10);
    parent->addChild(child);
    // Less the parent's position (100, 50), the touch is (15, 15), inside the child's box of 10 to
    // 50 by 10 to 30.
    EXPECT_TRUE(Global::touchInNode(child, {115, 65}));
    EXPECT_TRUE(Global::touchInNode(child, {150, 80}));  // the far corner counts
    EXPECT_FALSE(Global::touchInNode(child, {15, 15}));  // inside only in the child's own coordinates
    // One past the edge: 151 - 100 = 51, and the box ends at 50.
    EXPECT_FALSE(Global::touchInNode(child, {151, 65}));
    EXPECT_FALSE(Global::touchInNode(nullptr, {0, 0}));

    engine::Node* orphan = engine::Node::create();
    orphan->setContentSize({10, 10});
    // Without a parent the point is tested against the node's box as it stands, with no
    // conversion.
    EXPECT_TRUE(Global::touchInNode(orphan, {5, 5}));
}

TEST_F(GlobalHelpersTest, DesignUnitsScaleToTheWindow) {
    // This size stretches the axes differently, by 2 across (512 to 1024) and 1.5 up (384 to 576),
    // so using the wrong factor would fail.
    engine::GLView::shared()->setFrameSize(2048, 1152);
    EXPECT_FLOAT_EQ(Global::adapterPixelWithX(512), 1024);
    EXPECT_FLOAT_EQ(Global::adapterPixelWithY(384), 576);
    EXPECT_FLOAT_EQ(Global::adapterPixelWithX(1024), 2048);
}

// The head carousel's arithmetic, case by case.
#include <gtest/gtest.h>

#include "login/RoleCarousel.h"

TEST(RoleCarouselTest, FlingRoundsPastNineteenHundredthsAndClamps) {
    struct Case {
        float down, up, delta;
        int step, index, count, expected;
    };
    const Case cases[] = {
        {0, 0, 0, 100, 5, 16, 5},    // a tap stays
        {0, 100, 0, 100, 5, 16, 6},  // one whole step up: the next cell
        {0, 19, 0, 100, 5, 16, 5},   // 19 hundredths do not count
        {0, 20, 0, 100, 5, 16, 6},   // 20 do
        {0, -19, 0, 100, 5, 16, 5},     {0, -20, 0, 100, 5, 16, 4}, {0, 120, 0, 100, 5, 16, 7},  // 1.2 steps: two cells
        {0, 10, 2, 100, 5, 16, 6},       // the last move counts five times
        {300, 200, -30, 100, 5, 16, 2},  // down 1.0 plus fling 1.5: 2.5 steps
        {0, 2000, 0, 100, 5, 16, 15},    // clamped to the last cell
        {0, -2000, 0, 100, 5, 16, 0},    // and to the first
        {0, 500, 0, 0, 5, 16, 5},        // no step yet: no move, no division
        {0, 500, 0, 100, 3, 0, 0},       // no cells
        {0, 500, 0, 100, 3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.down << " -> " << c.up << " delta " << c.delta << " step " << c.step);
        EXPECT_EQ(RoleCarousel::flingIndex(c.down, c.up, c.delta, c.step, c.index, c.count), c.expected);
    }
}

TEST(RoleCarouselTest, SettleMovesAFifthAndSnapsInsideTwoPoints) {
    struct Case {
        float y, target, expected;
        bool arrived;
    };
    const Case cases[] = {
        {0, 100, 20, false},   {98, 100, 100, true},      {97.5f, 100, 98, false},
        {102, 100, 100, true}, {102.5f, 100, 102, false}, {100, 100, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << " -> " << c.target);
        const RoleCarousel::Settle next = RoleCarousel::settleStep(c.y, c.target);
        EXPECT_FLOAT_EQ(next.y, c.expected);
        EXPECT_EQ(next.arrived, c.arrived);
    }
}

TEST(RoleCarouselTest, ScaleLevelAndShadeByHeight) {
    struct Case {
        float y;
        int centre, lower, upper;
        float scale;
    };
    const Case cases[] = {
        {300, 300, 100, 500, 1.0f},
        {200, 300, 100, 500, 0.8f},
        {400, 300, 100, 500, 0.8f},
        {100, 300, 100, 500, 0.6f},
        {99, 300, 100, 500, 0.6f},
        {501, 300, 100, 500, 0.6f},
        {200.7f, 300, 100, 500, 1.0f - 99 * RoleCarousel::kScaleSpan / 200},  // the distance is cut first
        {300, 300, 300, 300, 1.0f},
        {300.5f, 300, 300, 300, 0.6f},  // a band of no height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_FLOAT_EQ(RoleCarousel::scaleAt(c.y, c.centre, c.lower, c.upper), c.scale);
    }
    EXPECT_EQ(RoleCarousel::shadeFor(1.0f), 255);
    EXPECT_EQ(RoleCarousel::shadeFor(0.6f), 0);

    EXPECT_EQ(RoleCarousel::spacingFor(120), 72);
    EXPECT_EQ(RoleCarousel::stepFor(72), 62);
    const std::pair<float, int> levels[] = {{300, 0}, {341, 0}, {342, 1}, {216, -2}, {259, 0}};
    for (const auto& [y, level] : levels) EXPECT_EQ(RoleCarousel::levelAt(y, 300, 62), level) << y;
    // A step of 20 would divide by zero.
    EXPECT_EQ(RoleCarousel::levelAt(303, 300, 20), 3);
}

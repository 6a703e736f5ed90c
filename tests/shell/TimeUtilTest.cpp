// Wall-clock milliseconds from the engine clock and local-time formatting.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "shell/util/TimeUtil.h"

namespace {

// Sets the engine clock and its UTC offset to known values, then checks that the time helpers
// follow them. Both settings are static and outlive a test, so TearDown puts back the real clock
// and a zero offset.
class TimeUtilTest : public testing::Test {
protected:
    void TearDown() override {
        engine::Clock::useRealClock();
        engine::Clock::setUtcOffsetSeconds(0);
    }
};

}  // namespace

TEST_F(TimeUtilTest, MillisecondNowFollowsTheEngineClock) {
    engine::Clock::setFixedMillis(1'700'000'000'123);
    EXPECT_EQ(TimeUtil::millisecondNow(), 1'700'000'000'123);
    engine::Clock::advanceMillis(877);
    EXPECT_EQ(TimeUtil::millisecondNow(), 1'700'000'001'000);
}

TEST_F(TimeUtilTest, TimeFormatUsesTheLocalZone) {
    struct Case {
        int offset;
        const char* format;
        std::time_t time;
        std::string text;
    };
    // In the fourth row 16:00 UTC plus eight hours is 24:00, which must show as 00:00.
    const Case cases[] = {
        {0, "%Y", 0, "1970"},
        {-5 * 3600, "%Y", 0, "1969"},  // west of Greenwich the epoch is still 1969
        {8 * 3600, "%Y-%m-%d %H:%M:%S", 1'700'000'000, "2023-11-15 06:13:20"},
        {8 * 3600, "%H:%M", 16 * 3600, "00:00"},
        {0, "", 0, ""},
    };
    for (const Case& c : cases) {
        engine::Clock::setUtcOffsetSeconds(c.offset);
        char buffer[64];
        std::size_t n = TimeUtil::timeFormat(buffer, sizeof buffer, c.format, c.time);
        // The string is built from the returned count, so a wrong length fails even when the
        // characters are right.
        EXPECT_EQ(std::string(buffer, n), c.text) << c.format << " @" << c.offset;
        EXPECT_EQ(TimeUtil::timeFormat(c.format, c.time), c.text);
    }
}

TEST_F(TimeUtilTest, TimeFormatReportsZeroWhenTheTextDoesNotFit) {
    engine::Clock::setUtcOffsetSeconds(0);
    char small[4] = {'x', 'x', 'x', 'x'};
    // "1970-01" needs eight bytes with its terminating zero. The call returns 0 and still leaves
    // an empty string in place of the x's.
    EXPECT_EQ(TimeUtil::timeFormat(small, sizeof small, "%Y-%m", 0), 0u);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(TimeUtil::timeFormat(small, sizeof small, "%Y", 0), 0u);  // four digits leave no room for the zero
    char five[5];
    EXPECT_EQ(TimeUtil::timeFormat(five, sizeof five, "%Y", 0), 4u);
    // A null buffer gives 0 whatever size is claimed for it.
    EXPECT_EQ(TimeUtil::timeFormat(nullptr, 10, "%Y", 0), 0u);
}

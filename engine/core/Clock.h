// Settable wall clock and local time zone: game code reads "now" only through here.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    // Milliseconds since the epoch: the real clock, or the fixed value a test set.
    static std::int64_t nowMillis();
    static std::int64_t nowSeconds() { return nowMillis() / 1000; }
    // Freezes the clock at a value (tests); advanceMillis moves a frozen clock.
    static void setFixedMillis(std::int64_t millis);
    static void advanceMillis(std::int64_t millis);
    static void useRealClock();
    static bool isFixed();
    // Offset of local time from UTC in seconds (east positive); settable for tests.
    static int utcOffsetSeconds();
    static void setUtcOffsetSeconds(int seconds);
};

}  // namespace engine

// The hub's formatting, clock and counting helpers. Global derives from it, so each is also Global's.
#pragma once

#include <cstdint>
#include <string>

class GlobalFormat {
public:
    // Hours (two digits at least, no upper bound), minutes and seconds: "100:00:00". A negative count
    // (a countdown read after its end) shows as zero.
    static std::string timeFormat(int seconds);

    // Minutes of the hour and seconds: "59:59".
    static std::string timeFormatM(int seconds);

    // Seconds of the minute: "09".
    static std::string timeFormatS(int seconds);

    // "%d 秒 前登陆", "%d 分钟 前登陆", "%d 小时 前登陆" or "%d 天 前登陆" by the size of the count.
    static std::string logoTimeFormat(int seconds);

    // Wall-clock seconds.
    static std::int64_t currentTimeInS();

    // Wall-clock milliseconds as a 32-bit int that wraps.
    static int secondNow();

    // Wall-clock milliseconds.
    static double getSystemTime();

    // An integer from a to b; a when the range is empty or reversed (b below a).
    static int random(int a, int b);

    // 0 + 1 + ... + (n - 1); 0 for n of 1 or less.
    static int sumValues(int n);

    static int sumValue(int a, int b) { return sumValues(a + b); }

    // Position (from 1) of cell (a, b) in a diagonal walk over the grid, a below d and b below c.
    static int getValue(int a, int b, int c, int d);

    static std::string toBase64ForCCString(const std::string& text);
};

// The hub's formatting, clock and counting helpers.
#include "shell/hub/GlobalFormat.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "shell/util/Base64.h"

// ---- formatting ----

std::string GlobalFormat::timeFormat(int seconds) {
    seconds = std::max(seconds, 0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:", seconds / 3600);
    return buf + timeFormatM(seconds);
}

std::string GlobalFormat::timeFormatM(int seconds) {
    seconds = std::max(seconds, 0);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:", (seconds / 60) % 60);
    return buf + timeFormatS(seconds);
}

std::string GlobalFormat::timeFormatS(int seconds) {
    seconds = std::max(seconds, 0);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", seconds % 60);
    return buf;
}

std::string GlobalFormat::logoTimeFormat(int seconds) {
    // A login stamp ahead of the server clock reads as just now.
    seconds = std::max(seconds, 0);
    char buf[64];
    if (seconds < 60) std::snprintf(buf, sizeof buf, "%d 秒 前登陆", seconds);
    else if (seconds < 3600) std::snprintf(buf, sizeof buf, "%d 分钟 前登陆", seconds / 60);
    else if (seconds < 86400) std::snprintf(buf, sizeof buf, "%d 小时 前登陆", seconds / 3600);
    else std::snprintf(buf, sizeof buf, "%d 天 前登陆", seconds / 86400);
    return buf;
}

// ---- time ----

std::int64_t GlobalFormat::currentTimeInS() { return engine::Clock::nowSeconds(); }

int GlobalFormat::secondNow() {
    // Wraps through the unsigned type: the narrowing of a signed value out of range is not portable.
    return static_cast<int>(static_cast<std::uint32_t>(engine::Clock::nowMillis()));
}

double GlobalFormat::getSystemTime() { return static_cast<double>(engine::Clock::nowMillis()); }

// ---- numbers ----

int GlobalFormat::random(int a, int b) {
    // An empty or reversed range has no value to choose from; the low end stands in for it.
    return engine::Random::nextInt(a, b);
}

int GlobalFormat::sumValues(int n) {
    if (n <= 1) return 0;
    long long sum = static_cast<long long>(n) * (n - 1) / 2;
    return static_cast<int>(sum);
}

int GlobalFormat::getValue(int a, int b, int c, int d) {
    return sumValue(b + 1, a) + a + 1 - sumValues(std::max(0, a + b - c + 2)) - sumValues(std::max(0, a + b - d + 1));
}

std::string GlobalFormat::toBase64ForCCString(const std::string& text) { return encodeBase64(text); }

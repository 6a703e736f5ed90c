// Wall-clock milliseconds and local-time formatting.
#include "shell/util/TimeUtil.h"

#include "engine/core/Clock.h"

std::int64_t TimeUtil::millisecondNow() { return engine::Clock::nowMillis(); }

std::size_t TimeUtil::timeFormat(char* buffer, std::size_t size, const char* format, std::time_t seconds) {
    if (!buffer || size == 0) return 0;
    buffer[0] = '\0';
    if (!format) return 0;
    // Local time comes from the engine's zone offset so that tests and the host agree on it.
    const int offset = engine::Clock::utcOffsetSeconds();
    std::time_t shifted = seconds + offset;
    std::tm local{};
    if (!gmtime_r(&shifted, &local)) return 0;
    local.tm_gmtoff = offset;
    local.tm_zone = "";
    std::size_t n = std::strftime(buffer, size, format, &local);
    if (n == 0) buffer[0] = '\0';
    return n;
}

std::string TimeUtil::timeFormat(const char* format, std::time_t seconds) {
    char buffer[1024];
    std::size_t n = timeFormat(buffer, sizeof buffer, format, seconds);
    return std::string(buffer, n);
}

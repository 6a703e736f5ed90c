// Wall-clock milliseconds and local-time formatting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

#include "engine/core/Ref.h"

class TimeUtil : public engine::Ref {
public:
    TimeUtil() = delete;

    // Milliseconds since the epoch from the engine clock.
    static std::int64_t millisecondNow();
    // strftime of the time broken down in the engine's local time zone; the number of characters
    // written, 0 when they do not fit (the buffer then holds an empty text).
    static std::size_t timeFormat(char* buffer, std::size_t size, const char* format, std::time_t seconds);
    // The same into a text; empty when the result would exceed 1 KiB.
    static std::string timeFormat(const char* format, std::time_t seconds);
};

// Wall clock with a test override.
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace engine {
namespace {
// Time and zone offset come from the system unless overridden; each override is an atomic value
// with its own flag.
std::atomic<bool> g_fixed{false};
std::atomic<std::int64_t> g_fixedMillis{0};
std::atomic<bool> g_offsetSet{false};
std::atomic<int> g_offset{0};
}  // namespace

std::int64_t Clock::nowMillis() {
    if (g_fixed) return g_fixedMillis;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::setFixedMillis(std::int64_t millis) {
    // Stored before the flag, so a thread that sees the flag set does not read an older value.
    g_fixedMillis = millis;
    g_fixed = true;
}

// While the real clock is in use this moves only the stored value.
void Clock::advanceMillis(std::int64_t millis) { g_fixedMillis += millis; }

void Clock::useRealClock() { g_fixed = false; }

bool Clock::isFixed() { return g_fixed; }

int Clock::utcOffsetSeconds() {
    if (g_offsetSet) return g_offset;
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // Includes daylight saving time when it is in force.
    return static_cast<int>(local.tm_gmtoff);
}

void Clock::setUtcOffsetSeconds(int seconds) {
    g_offset = seconds;
    g_offsetSet = true;
}

}  // namespace engine

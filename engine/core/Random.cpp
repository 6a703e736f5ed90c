// splitmix64-seeded xoshiro256** generator, guarded for use from worker threads.
#include "engine/core/Random.h"

#include <deque>
#include <mutex>

namespace engine {
namespace {

// Keeps one process-wide generator state and a queue of scripted values behind a mutex, and turns
// either into integers, indices, ranges and doubles. A draw first asks takeScripted for a queued
// value and goes to next64 only when there is none, so scripted draws leave the generator's words
// untouched. Both helpers lock the same non-recursive mutex, so one has to return before the other
// is called. The state's own reseed and next do no locking.
struct State {
    std::uint64_t s[4];
    std::deque<std::uint32_t> script;
    std::mutex mutex;
    State() { reseed(0x4c756d6976616e65ULL); }
    void reseed(std::uint64_t seed) {
        // The four splitmix64 outputs differ from one another, so the words cannot all be zero, a
        // state xoshiro would never leave.
        for (auto& word : s) {
            seed += 0x9e3779b97f4a7c15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            word = z ^ (z >> 31);
        }
    }
    // k must lie in 1..63, since 0 would shift by 64, which is undefined.
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t next() {
        std::uint64_t result = rotl(s[1] * 5, 7) * 9;
        std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
};

State& state() {
    static State st;
    return st;
}

std::uint64_t next64() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().next();
}

// The next scripted value, when a test left one.
bool takeScripted(std::uint32_t& value) {
    std::lock_guard<std::mutex> lock(state().mutex);
    if (state().script.empty()) return false;
    value = state().script.front();
    state().script.pop_front();
    return true;
}

}  // namespace

void Random::seed(std::uint64_t value) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().reseed(value);
    state().script.clear();
}

std::uint32_t Random::next() {
    std::uint32_t scripted = 0;
    if (takeScripted(scripted)) return scripted;
    return static_cast<std::uint32_t>(next64() >> 32);
}

std::uint64_t Random::nextIndex(std::uint64_t n) {
    // Returns before drawing, so an empty range uses up no scripted value.
    if (n == 0) return 0;
    std::uint32_t scripted = 0;
    if (takeScripted(scripted)) return scripted % n;
    return next64() % n;
}

int Random::nextInt(int low, int high) {
    if (high <= low) return low;
    // Widened to 64 bits first, so INT_MIN..INT_MAX gives a span of 2^32 without overflow.
    // nextInt(3, 7) has span 5, and a scripted 12 yields 3 + 12 % 5 = 5.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(nextIndex(span)));
}

double Random::nextDouble() {
    std::uint32_t scripted = 0;
    if (takeScripted(scripted)) return static_cast<double>(scripted) * 0x1.0p-32;
    // Keeps the top 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53 and
    // nothing rounds up to 1.
    return static_cast<double>(next64() >> 11) * 0x1.0p-53;
}

void Random::scriptNext(std::initializer_list<std::uint32_t> values) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().script.insert(state().script.end(), values.begin(), values.end());
}

void Random::scriptNext(const std::vector<std::uint32_t>& values) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().script.insert(state().script.end(), values.begin(), values.end());
}

void Random::clearScript() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().script.clear();
}

std::uint64_t Random::scriptedLeft() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().script.size();
}

}  // namespace engine

// splitmix64-seeded xoshiro256** generator, guarded for use from worker threads.
#include "engine/core/Random.h"

#include <mutex>

namespace engine {
namespace {

struct State {
    std::uint64_t s[4];
    std::mutex mutex;
    State() { reseed(0x4c756d6976616e65ULL); }
    void reseed(std::uint64_t seed) {
        for (auto& word : s) {
            seed += 0x9e3779b97f4a7c15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            word = z ^ (z >> 31);
        }
    }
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

}  // namespace

void Random::seed(std::uint64_t value) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().reseed(value);
}

std::uint32_t Random::next() { return static_cast<std::uint32_t>(next64() >> 32); }

std::uint64_t Random::nextIndex(std::uint64_t n) { return n == 0 ? 0 : next64() % n; }

int Random::nextInt(int low, int high) {
    if (high <= low) return low;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(nextIndex(span)));
}

double Random::nextDouble() { return static_cast<double>(next64() >> 11) * 0x1.0p-53; }

}  // namespace engine

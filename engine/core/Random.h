// The one seedable random source behind every random choice of the engine and the game.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(std::uint64_t seed);
    // Uniform 32-bit value.
    static std::uint32_t next();
    // Uniform in [0, n); 0 when n is 0.
    static std::uint64_t nextIndex(std::uint64_t n);
    // Uniform in [low, high]; low when the range is empty or reversed.
    static int nextInt(int low, int high);
    // Uniform in [0, 1).
    static double nextDouble();
};

}  // namespace engine

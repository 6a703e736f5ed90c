// The one seedable random source behind every random choice of the engine and the game.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

// Production draws from the seeded generator. A test may script the raw values the next draws return,
// so that each branch of a "r mod n" choice can be driven: while scripted values are left, each draw
// takes the next one instead of the generator (next() returns it as it is, nextIndex(n) its value mod n,
// nextInt(low, high) low plus its value mod the span, nextDouble() its value / 2^32), and the generator
// does not advance. Once they run out, draws come from the generator again. seed() drops the script.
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

    // Tests and the host's scripts: the raw values the next draws return, appended after any still scripted.
    static void scriptNext(std::initializer_list<std::uint32_t> values);
    static void scriptNext(const std::vector<std::uint32_t>& values);
    static void clearScript();
    // Scripted values not drawn yet.
    static std::uint64_t scriptedLeft();
};

}  // namespace engine

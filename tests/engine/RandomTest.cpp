// The one random source: seeded runs repeat, and a test's scripted raw values come first in every draw
// form without moving the generator.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace {

class RandomTest : public EngineTest {};

std::vector<std::uint32_t> draws(int n) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(engine::Random::next());
    return out;
}

}  // namespace

TEST_F(RandomTest, ScriptedValuesComeFirstInEveryFormThenTheGeneratorGoesOnUntouched) {
    engine::Random::seed(5);
    const std::vector<std::uint32_t> unscripted = draws(3);

    engine::Random::seed(5);
    engine::Random::scriptNext({7, 250});
    engine::Random::scriptNext({4000000000u, 0x80000000u, 41});
    EXPECT_EQ(engine::Random::scriptedLeft(), 5u);
    EXPECT_EQ(engine::Random::next(), 7u);
    EXPECT_EQ(engine::Random::nextIndex(100), 50u);
    EXPECT_EQ(engine::Random::nextInt(-80, 80), -80 + static_cast<int>(4000000000u % 161));
    EXPECT_DOUBLE_EQ(engine::Random::nextDouble(), 0.5);
    // A range with one value takes no draw; an empty index range neither.
    EXPECT_EQ(engine::Random::nextInt(3, 3), 3);
    EXPECT_EQ(engine::Random::nextIndex(0), 0u);
    EXPECT_EQ(engine::Random::scriptedLeft(), 1u);
    EXPECT_EQ(engine::Random::nextIndex(10), 1u);
    EXPECT_EQ(draws(3), unscripted);

    // Seeding, and clearing, drop what is left of a script.
    engine::Random::scriptNext({1, 2});
    engine::Random::seed(5);
    EXPECT_EQ(draws(3), unscripted);
    engine::Random::scriptNext({1, 2});
    engine::Random::clearScript();
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
}

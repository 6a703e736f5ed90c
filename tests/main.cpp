// Test entry: each suite runs in one process under ctest (the fixtures reset the singletons between tests); every test starts from a seeded random source.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "shell/nav/ShellNavigator.h"

namespace {
class SeedEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { engine::Random::seed(12345); }
};
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // As the start-up does: the hub's boxes and scene changes go to the shell's windows.
    ShellNavigator::install();
    testing::UnitTest::GetInstance()->listeners().Append(new SeedEachTest);
    return RUN_ALL_TESTS();
}

// The platform's message box: each box is recorded with its text and title, the record kept to the newest.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/RecentRecord.h"
#include "engine/io/MessageBox.h"

namespace {
// Checks the list of shown message boxes through its public functions: box text stored verbatim,
// then the size cap. The list outlives a single test, so it is emptied before each one, for exact
// counts, and again afterwards, so that later tests find no leftovers.
struct PlatformMessageBoxTest : testing::Test {
    void SetUp() override { engine::clearShownMessageBoxes(); }
    void TearDown() override { engine::clearShownMessageBoxes(); }
};
}  // namespace

TEST_F(PlatformMessageBoxTest, RecordsEachBoxAndKeepsOnlyTheNewest) {
    engine::messageBox("%s%n text is never a format", "title");
    ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::shownMessageBoxes().front().text, "%s%n text is never a format");
    EXPECT_EQ(engine::shownMessageBoxes().front().title, "title");

    const std::size_t total = engine::kRecentRecordLimit * 2;
    for (std::size_t i = 0; i < total; ++i) engine::messageBox("box " + std::to_string(i), "assert");
    ASSERT_EQ(engine::shownMessageBoxes().size(), engine::kRecentRecordLimit);
    // Twice the limit L is posted, so boxes 0 to L - 1 and the earlier "title" box have been
    // pushed out. L to 2L - 1 remain, oldest first.
    EXPECT_EQ(engine::shownMessageBoxes().front().text, "box " + std::to_string(total - engine::kRecentRecordLimit));
    EXPECT_EQ(engine::shownMessageBoxes().back().text, "box " + std::to_string(total - 1));
}

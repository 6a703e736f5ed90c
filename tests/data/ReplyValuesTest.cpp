// The one way records read reply texts: leading integers, truncated decimals, missing keys.
#include <gtest/gtest.h>

#include <climits>

#include "data/ReplyValues.h"
#include "engine/core/Boxed.h"
#include "support/EngineTest.h"
#include "support/ReplyDict.h"

namespace {
class ReplyValuesTest : public EngineTest {};
}  // namespace

TEST_F(ReplyValuesTest, Conversions) {
    struct Case {
        const char* text;
        int integer;
        int truncated;
    } cases[] = {
        {"42", 42, 42},         {" -7", -7, -7},          {"12.9", 12, 12},      {"-12.9", -12, -12},
        {"1e3", 1, 1000},       {"abc", 0, 0},            {"", 0, 0},            {"99999999999", INT_MAX, INT_MAX},
        {"-1e30", -1, INT_MIN}, {"nan", 0, 0},
    };
    for (const Case& c : cases) {
        engine::Dictionary* d = replyDict({{"v", c.text}});
        EXPECT_EQ(ReplyValues::integer(d, "v"), c.integer) << c.text;
        EXPECT_EQ(ReplyValues::truncatedDecimal(d, "v"), c.truncated) << c.text;
        EXPECT_EQ(ReplyValues::text(d, "v"), c.text);
        EXPECT_TRUE(ReplyValues::has(d, "v"));
    }
}

TEST_F(ReplyValuesTest, MissingKeysNonTextsAndNoDictionary) {
    engine::Dictionary* d = replyDict({{"a", "1"}});
    d->setObject(engine::Integer::create(5), "boxed");
    for (const engine::Dictionary* dict : {static_cast<const engine::Dictionary*>(d), static_cast<const engine::Dictionary*>(nullptr)}) {
        EXPECT_EQ(ReplyValues::text(dict, "missing"), "");
        EXPECT_EQ(ReplyValues::integer(dict, "missing"), 0);
        EXPECT_EQ(ReplyValues::truncatedDecimal(dict, "missing"), 0);
        EXPECT_FALSE(ReplyValues::has(dict, "missing"));
    }
    // A key that holds something other than a text is present but reads as the empty text.
    EXPECT_TRUE(ReplyValues::has(d, "boxed"));
    EXPECT_EQ(ReplyValues::text(d, "boxed"), "");
    EXPECT_EQ(ReplyValues::integer(d, "boxed"), 0);
}

// The one way records read reply texts: leading integers, truncated decimals, missing keys.
#include <gtest/gtest.h>

#include <climits>

#include "data/ReplyValues.h"
#include "engine/core/Array.h"
#include "engine/core/Boxed.h"
#include "engine/core/Dictionary.h"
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

TEST_F(ReplyValuesTest, TypedLookupsHandOutOnlyObjectsOfTheirKind) {
    engine::Dictionary* d = replyDict({{"text", "1"}});
    auto* inner = engine::Dictionary::create();
    auto* list = engine::Array::create();
    d->setObject(inner, "dict");
    d->setObject(list, "list");
    EXPECT_EQ(ReplyValues::dictAt(d, "dict"), inner);
    EXPECT_EQ(ReplyValues::dictIn(d, "dict"), inner);
    EXPECT_EQ(ReplyValues::arrayAt(d, "list"), list);
    EXPECT_EQ(ReplyValues::arrayIn(d, "list"), list);
    // Another kind, a missing key and no dictionary all read as none.
    for (const char* key : {"text", "list", "missing"}) {
        EXPECT_EQ(ReplyValues::dictAt(d, key), nullptr) << key;
        EXPECT_EQ(ReplyValues::dictIn(d, key), nullptr) << key;
    }
    for (const char* key : {"text", "dict", "missing"}) {
        EXPECT_EQ(ReplyValues::arrayAt(d, key), nullptr) << key;
        EXPECT_EQ(ReplyValues::arrayIn(d, key), nullptr) << key;
    }
    EXPECT_EQ(ReplyValues::dictAt(nullptr, "dict"), nullptr);
    EXPECT_EQ(ReplyValues::arrayIn(nullptr, "list"), nullptr);
}

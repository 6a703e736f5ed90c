// The one way records read reply texts: leading integers, truncated decimals, missing keys.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>

#include "engine/core/Array.h"
#include "engine/core/Boxed.h"
#include "engine/core/Dictionary.h"
#include "net/ReplyValues.h"
#include "support/EngineTest.h"
#include "support/ReplyDict.h"

namespace {
// Fixes how reply values are read from a dictionary, so that odd server texts give defined results
// instead of errors. The tests build small dictionaries with replyDict and compare the lenient
// readers, the strict exactInteger, the 64-bit time readers and the typed container lookups. The
// saturating arithmetic is checked as well, since values read this way are added and multiplied
// further on.
class ReplyValuesTest : public EngineTest {};
}  // namespace

// The two readers part ways at exponents: for "1e3" integer stops at the letter and gives 1, while
// truncatedDecimal reads the whole number, 1000. Both cut towards zero, -12.9 to -12, and stop at
// the int limits.
TEST_F(ReplyValuesTest, Conversions) {
    struct Case {
        const char* text;
        int integer;
        int truncated;
    } cases[] = {
        {"42", 42, 42},         {" -7", -7, -7}, {"12.9", 12, 12}, {"-12.9", -12, -12},
        {"1e3", 1, 1000},       {"abc", 0, 0},   {"", 0, 0},       {"99999999999", INT_MAX, INT_MAX},
        {"-1e30", -1, INT_MIN}, {"nan", 0, 0},
    };
    for (const Case& c : cases) {
        engine::Dictionary* d = replyDict({{"v", c.text}});
        EXPECT_EQ(ReplyValues::integer(d, "v"), c.integer) << c.text;
        EXPECT_EQ(ReplyValues::truncatedDecimal(d, "v"), c.truncated) << c.text;
        EXPECT_EQ(ReplyValues::text(d, "v"), c.text);
        // Presence is about the key, so even the empty text counts as present.
        EXPECT_TRUE(ReplyValues::has(d, "v"));
    }
}

TEST_F(ReplyValuesTest, MissingKeysNonTextsAndNoDictionary) {
    engine::Dictionary* d = replyDict({{"a", "1"}});
    d->setObject(engine::Integer::create(5), "boxed");
    // The casts give both elements one type, so the same loop covers a real dictionary without the
    // key and no dictionary at all.
    for (const engine::Dictionary* dict :
         {static_cast<const engine::Dictionary*>(d), static_cast<const engine::Dictionary*>(nullptr)}) {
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

// Result codes are exact integers; times are 64-bit; totals and ranges saturate instead of wrapping.
TEST_F(ReplyValuesTest, ExactIntegersTimesAndSaturatingTotals) {
    // The exact column is empty unless the whole text is an integer that fits an int; a plus sign
    // or a space already rules it out. The seconds column takes the leading integer: "7abc" gives
    // none and 7. 2147483648 is one above INT_MAX, so only the 64-bit reader can hold it.
    struct Case {
        const char* text;
        std::optional<int> exact;
        std::int64_t seconds;
    } cases[] = {
        {"0", 0, 0},
        {"-2", -2, -2},
        {"106", 106, 106},
        {"E106", std::nullopt, 0},
        {"7abc", std::nullopt, 7},
        {"1.5", std::nullopt, 1},
        {"", std::nullopt, 0},
        {"+3", std::nullopt, 3},
        {" 3", std::nullopt, 3},
        {"true", std::nullopt, 0},
        {"2147483648", std::nullopt, 2147483648LL},
        {"99999999999999999999", std::nullopt, INT64_MAX},
        // Around the short-decimal path: its length limit, a lone sign, leading zeros, a tail.
        {"999999999999999999", std::nullopt, 999999999999999999LL},
        {"-999999999999999999", std::nullopt, -999999999999999999LL},
        {"9223372036854775807", std::nullopt, INT64_MAX},
        {"-9223372036854775809", std::nullopt, INT64_MIN},
        {"-", std::nullopt, 0},
        {"-0", 0, 0},
        {"007", 7, 7},
        {"12 ", std::nullopt, 12},
        {"--1", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        engine::Dictionary* d = replyDict({{"v", c.text}});
        EXPECT_EQ(ReplyValues::exactInteger(d, "v"), c.exact) << c.text;
        EXPECT_EQ(ReplyValues::seconds(d, "v"), c.seconds) << c.text;
    }
    engine::Dictionary* d = replyDict({{"a", "1"}});
    d->setObject(engine::Dictionary::create(), "inner");
    EXPECT_EQ(ReplyValues::exactInteger(d, "inner"), std::nullopt) << "a container is no integer";
    EXPECT_EQ(ReplyValues::exactInteger(d, "missing"), std::nullopt);
    EXPECT_EQ(ReplyValues::exactInteger(nullptr, "a"), std::nullopt);

    // The decimal reader understands the exponent, and the result is beyond the int range.
    EXPECT_EQ(ReplyValues::decimalSeconds(replyDict({{"v", "4.1e9"}}), "v"), 4100000000LL);
    // Values outside the given range move to its nearer end, even when the text itself would
    // overflow an int.
    EXPECT_EQ(ReplyValues::integerIn(replyDict({{"v", "-5"}}), "v", 0, 10), 0);
    EXPECT_EQ(ReplyValues::integerIn(replyDict({{"v", "99999999999"}}), "v", 0, 10), 10);

    EXPECT_EQ(ReplyValues::sum(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(ReplyValues::sum(INT_MIN, -1), INT_MIN);
    // The true total, 2147483747, is 100 too large for an int and is held at 2147483647.
    EXPECT_EQ(ReplyValues::sum(100, 2147483647), INT_MAX);
    EXPECT_EQ(ReplyValues::sum(5, LLONG_MIN), INT_MIN);
    EXPECT_EQ(ReplyValues::sum(-30, 10), -20);
    EXPECT_EQ(ReplyValues::sum64(INT64_MAX, 60), INT64_MAX);
    EXPECT_EQ(ReplyValues::sum64(1700000000, 600), 1700000600);
    // 65536 times 65536 is 4294967296, which would wrap to 0 in 32 bits; the limit must come out
    // instead.
    EXPECT_EQ(ReplyValues::product(65536, 65536), INT_MAX);
    EXPECT_EQ(ReplyValues::product(-65536, 65536), INT_MIN);
    EXPECT_EQ(ReplyValues::product(24, 30), 720);
}

// Comparing pointers shows that the stored object itself is handed out, not a copy, and that the
// At and In forms agree.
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

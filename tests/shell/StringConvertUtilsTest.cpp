// Splitting, tokenising, bounded replacing and the small text helpers.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "shell/util/StringConvertUtils.h"
#include "shell/util/StringUtil.h"

namespace {

// Runs the static text helpers over tables of inputs and compares the results with literal
// answers. Split results arrive as an engine array of strings, so this function copies them into
// standard strings that can be compared and printed. The other helpers are checked directly, on
// both the returned value and, for replacing, the argument changed in place. The fixture empties
// the autorelease pool after each test, so engine objects made in one do not pile up into the
// next.
std::vector<std::string> texts(const engine::Array* array) {
    std::vector<std::string> out;
    // The cast is unchecked, so the array must hold nothing but engine strings.
    for (const engine::Ref* item : *array) out.push_back(static_cast<const engine::String*>(item)->getString());
    return out;
}

class StringConvertUtilsTest : public testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

}  // namespace

// The delimiter is matched as one whole string: "a::b:c" cut at "::" gives "a" and "b:c", and the
// single colon stays in the text.
TEST_F(StringConvertUtilsTest, SplitKeepsOnlyNonEmptyPieces) {
    struct Case {
        std::string text, delimiter;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"a,,b", ",", {"a", "b"}},
        {"", ",", {}},
        {",a,", ",", {"a"}},
        {"a::b:c", "::", {"a", "b:c"}},
        {"item11|item12", "|", {"item11", "item12"}},
        {"abc", ",", {"abc"}},
        {"abc", "", {"abc"}},  // an empty delimiter would never move on; the text stays whole
        {"", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(StringConvertUtils::split(c.text, c.delimiter)), c.pieces) << c.text << " / " << c.delimiter;
}

// Unlike split, each character of the delimiter text cuts by itself, so ",;" turns "a,b;c" into
// three pieces.
TEST_F(StringConvertUtilsTest, TokenizeKeepsEmptyMiddlePiecesAndDefaultsTheLast) {
    struct Case {
        std::string text, delimiters;
        // This affects only an empty last piece: "a;" gives "a" and the default when false, but
        // just "a" when true. Empty pieces at the start or in the middle stay either way.
        bool skipEmpty;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"", ";", false, {"dflt"}},           {"", ";", true, {}},
        {"a;;b", ";", false, {"a", "", "b"}}, {"a;;b", ";", true, {"a", "", "b"}},
        {"a;", ";", false, {"a", "dflt"}},    {"a;", ";", true, {"a"}},
        {";a", ";", true, {"", "a"}},         {"a,b;c", ",;", false, {"a", "b", "c"}},
        {"abc", "", false, {"abc"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringConvertUtils::tokenize(c.text, c.delimiters, c.skipEmpty, "dflt"), c.pieces)
            << c.text << " skip=" << c.skipEmpty;
}

TEST_F(StringConvertUtilsTest, ReplaceAllStopsAfterThirtyOneReplacements) {
    std::string forty;
    for (int i = 0; i < 40; ++i) forty += "ab-";
    StringConvertUtils::replace_all(forty, "ab", "X");
    std::string expected;
    for (int i = 0; i < 31; ++i) expected += "X-";
    for (int i = 0; i < 9; ++i) expected += "ab-";
    EXPECT_EQ(forty, expected);

    // A replacement holding the search text is found again from the start, still 31 times at most.
    std::string grow = "a";
    // Each replacement adds one character net, so 31 of them turn 1 character into 32. Without the
    // limit this search would never run out of matches.
    StringConvertUtils::replace_all(grow, "a", "aa");
    EXPECT_EQ(grow, std::string(32, 'a'));

    std::string none = "hello";
    EXPECT_EQ(StringConvertUtils::replace_all(none, "z", "y"), "hello");
    std::string empty = "hello";
    // An empty search text matches everywhere, so it has to leave the text as it is.
    EXPECT_EQ(StringConvertUtils::replace_all(empty, "", "y"), "hello");
    std::string shrink = "a%sb%sc";
    EXPECT_EQ(StringConvertUtils::replace_all(shrink, "%s", ""), "abc");
}

TEST_F(StringConvertUtilsTest, NumberConversions) {
    EXPECT_EQ(StringConvertUtils::int2String(-42), "-42");
    // INT_MIN has no positive counterpart in an int, so a conversion that negates first would
    // overflow here.
    EXPECT_EQ(StringConvertUtils::int2String(INT_MIN), "-2147483648");
    EXPECT_EQ(StringConvertUtils::int2CCString(7)->getString(), "7");
    EXPECT_EQ(StringConvertUtils::CCString2Int(nullptr), 0);
    EXPECT_EQ(StringConvertUtils::CCString2Int(engine::String::create("12abc")), 12);
    struct Case {
        const char* text;
        int value;
    };
    // Leading spaces and a sign are accepted, reading stops at the first other character, and
    // values out of range clamp. The 20-digit number exceeds even 64 bits, while -99999999999 fits
    // in 64 bits and must be clamped when narrowed to int.
    const Case cases[] = {{"  -17x", -17},          {"+5", 5}, {"abc", 0}, {"", 0}, {"99999999999999999999", INT_MAX},
                          {"-99999999999", INT_MIN}};
    for (const Case& c : cases) EXPECT_EQ(StringConvertUtils::string2Int(c.text), c.value) << c.text;
}

TEST_F(StringConvertUtilsTest, StringUtilHelpers) {
    EXPECT_TRUE(StringUtil::startsWith("head_12_a.png", "head_"));
    EXPECT_TRUE(StringUtil::startsWith("abc", ""));
    EXPECT_FALSE(StringUtil::startsWith("ab", "abc"));
    EXPECT_FALSE(StringUtil::startsWith("xabc", "abc"));
    EXPECT_TRUE(StringUtil::isEqual("a", "a"));
    EXPECT_FALSE(StringUtil::isEqual("a", "ab"));
    // A null pointer counts as an empty string.
    EXPECT_TRUE(StringUtil::isEqual(nullptr, ""));
    EXPECT_EQ(StringUtil::intToCCString(-3)->getString(), "-3");
    // A "%" in the text is kept as text, never read as a format.
    EXPECT_EQ(StringUtil::str_connect_int("emp%s0", 5)->getString(), "emp%s05");
    EXPECT_EQ(StringUtil::str_connect_str("item", "11"), "item11");
    // The float nearest 1.005 is slightly below it, about 1.004999995, so two decimals give 1.00
    // and not 1.01.
    EXPECT_EQ(StringUtil::floatToString(1.005f), "1.00");
    EXPECT_EQ(StringUtil::floatToString(-2.5f), "-2.50");
    // The nearest float is about 3.39999995e38, hence "339". Written out it has 39 digits before
    // the point, so the conversion needs room for far more than everyday values.
    EXPECT_EQ(StringUtil::floatToString(3.4e38f).substr(0, 3), "339");
}

// Colour-markup layout: runs, colours, wrapping by the label metric, and the bounded markup reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/LabelTTF.h"
#include "shell/widgets/ColorTTF.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using engine::Color3B;

namespace {

// Size 20: an ASCII character is 10 wide, a CJK one 20; a line is 24 high.
constexpr float kSize = 20;

struct Piece {
    std::string text;
    Color3B color;
    int line;
};

const Color3B kWhite(255, 255, 255);
const Color3B kRed(255, 0, 0);
const Color3B kGreen(0, 255, 0);
const Color3B kBlue(0, 0, 255);

std::vector<Piece> runsOf(const ColorTTF* ttf) {
    std::vector<Piece> runs;
    float firstLineY = ttf->getContentSize().height / 2;
    for (engine::Node* child : ttf->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        EXPECT_NE(label, nullptr);
        if (!label) continue;
        int line = static_cast<int>((firstLineY - label->getPositionY()) / (kSize + 3) + 0.5f);
        runs.push_back({label->getString(), label->getColor(), line});
    }
    return runs;
}

std::string describe(const std::vector<Piece>& runs) {
    std::string out;
    for (const Piece& r : runs)
        out += "[" + r.text + " " + std::to_string(r.color.r) + "," + std::to_string(r.color.g) + "," +
               std::to_string(r.color.b) + " L" + std::to_string(r.line) + "]";
    return out;
}

bool same(const std::vector<Piece>& a, const std::vector<Piece>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].text != b[i].text || !(a[i].color == b[i].color) || a[i].line != b[i].line) return false;
    return true;
}

class ColorTTFTest : public EngineTest {};

}  // namespace

TEST_F(ColorTTFTest, MarkupSplitsIntoColouredRuns) {
    struct Case {
        const char* text;
        std::vector<Piece> runs;
    } cases[] = {
        {"", {}},
        {"a<o>255,0,0</o>bc<reset>d", {{"a", kWhite, 0}, {"bc", kRed, 0}, {"d", kWhite, 0}}},
        {"<o>0,255,0</o>%s<reset>购买成功", {{"%s", kGreen, 0}, {"购买成功", kWhite, 0}}},
        {"a<b>c", {{"ac", kWhite, 0}}},                                 // other tags are skipped
        {"<O>a<RESET>b", {{"ab", kWhite, 0}}},                          // names are case-sensitive
        {"x<y<o>0,0,255</o>z", {{"x<y", kWhite, 0}, {"z", kBlue, 0}}},  // a literal "<"
        {"<<b>c", {{"c", kWhite, 0}}},                                  // "<<" opens a tag
        {"<reset>a", {{"", kWhite, 0}, {"a", kWhite, 0}}},              // reset places even an empty run
        {"<o>255,0,0</o><o>0,0,255</o>a", {{"a", kBlue, 0}}},           // an empty run is not placed
        {"ab\r\ncd\n", {{"abcd", kWhite, 0}}},                          // line feeds never break the line
        {"<o>300,-1,256</o>a", {{"a", Color3B(44, 255, 0), 0}}},        // components keep their low 8 bits
        {"a\x80"
         "bc",
         {{"a\x80"
           "bc",
           kWhite, 0}}},  // a stray continuation byte: the rest
    };
    for (const Case& c : cases) {
        ColorTTF* ttf = ColorTTF::create(c.text, "", kSize, 1000);
        ASSERT_NE(ttf, nullptr);
        std::vector<Piece> runs = runsOf(ttf);
        EXPECT_TRUE(same(runs, c.runs)) << c.text << " gave " << describe(runs);
    }
}

TEST_F(ColorTTFTest, RunsSitSideBySideAndTheLayerTakesThePenAndMeasuredHeight) {
    ColorTTF* ttf = ColorTTF::create("a<o>255,0,0</o>bc<reset>d", "", kSize, 1000);
    ASSERT_EQ(ttf->getChildrenCount(), 3u);
    const auto& children = ttf->getChildren();
    EXPECT_FLOAT_EQ(children[0]->getPositionX(), 5);   // centre of "a" at pen 0
    EXPECT_FLOAT_EQ(children[1]->getPositionX(), 20);  // "bc" from pen 10
    EXPECT_FLOAT_EQ(children[2]->getPositionX(), 35);
    EXPECT_FLOAT_EQ(children[0]->getPositionY(), 12);
    EXPECT_EQ(ttf->getContentSize(), engine::Size(40, 24));
    // The height is that of the whole text, markup included, as one label shows it.
    EXPECT_EQ(ColorTTF::create("a\nb", "", kSize, 1000)->getContentSize(), engine::Size(20, 48));
    EXPECT_EQ(ColorTTF::create("", "", kSize, 1000)->getContentSize(), engine::Size(0, 0));
}

TEST_F(ColorTTFTest, WrapsWhenTheRunWouldReachTheLineWidth) {
    struct Case {
        const char* text;
        float width;
        std::vector<Piece> runs;
    } cases[] = {
        {"abcdefgh", 50, {{"abcd", kWhite, 0}, {"efgh", kWhite, 1}}},
        {"abcd", 50, {{"abcd", kWhite, 0}}},
        // The pen counts the runs already placed on the line.
        {"<o>0,255,0</o>abc<reset>defgh", 60, {{"abc", kGreen, 0}, {"de", kWhite, 0}, {"fgh", kWhite, 1}}},
        // A character wider than the line: an empty run stays on the line and it starts the next.
        {"ab", 5, {{"", kWhite, 0}, {"a", kWhite, 1}, {"b", kWhite, 2}}},
        {"购买成功", 50, {{"购买", kWhite, 0}, {"成功", kWhite, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<Piece> runs = runsOf(ColorTTF::create(c.text, "", kSize, c.width));
        EXPECT_TRUE(same(runs, c.runs)) << c.text << " gave " << describe(runs);
    }
    // The next line starts at pen 0, font size + 3 lower, and the width is the last line's pen.
    ColorTTF* ttf = ColorTTF::create("abcdefgh", "", kSize, 50);
    EXPECT_FLOAT_EQ(ttf->getChildren()[1]->getPositionX(), 20);
    EXPECT_FLOAT_EQ(ttf->getChildren()[1]->getPositionY(), 12 - 23);
    EXPECT_EQ(ttf->getContentSize(), engine::Size(40, 24));
}

TEST_F(ColorTTFTest, UnclosedMarkupIsShownOrEndsTheLayoutWithoutLooping) {
    testsupport::LogCapture log;
    struct Case {
        const char* text;
        std::vector<Piece> runs;
        bool logged;
    } cases[] = {
        {"a<b", {{"a<b", kWhite, 0}}, true},  // an unterminated "<" is text
        {"<", {{"<", kWhite, 0}}, true},
        {"a<<b", {{"a<<b", kWhite, 0}}, true},
        {"a<o>255,0,0", {{"a", kWhite, 0}}, false},  // the value runs to the end: nothing after it is read
        {"a<o>", {{"a", kWhite, 0}}, false},
        {"a\xE4\xB8", {{"a\xE4\xB8", kWhite, 0}}, false},  // a sequence cut by the end stays inside the text
        {"\xF0", {{"\xF0", kWhite, 0}}, false},
    };
    for (const Case& c : cases) {
        log.clear();
        std::vector<Piece> runs = runsOf(ColorTTF::create(c.text, "", kSize, 1000));
        EXPECT_TRUE(same(runs, c.runs)) << c.text << " gave " << describe(runs);
        EXPECT_EQ(log.contains("ErrRRRRR    ccall  me"), c.logged) << c.text;
    }
}

TEST_F(ColorTTFTest, SetStringRebuildsWithTheKeptFontSizeAndWidth) {
    ColorTTF* ttf = ColorTTF::create("<o>255,0,0</o>abcdefgh", "courier", kSize, 50);
    ttf->setString("xy");
    std::vector<Piece> runs = runsOf(ttf);
    EXPECT_TRUE(same(runs, {{"xy", kWhite, 0}})) << describe(runs);
    auto* label = static_cast<engine::LabelTTF*>(ttf->getChildren()[0]);
    EXPECT_EQ(label->getFontName(), "courier");
    EXPECT_FLOAT_EQ(label->getFontSize(), kSize);
    ttf->setString("abcdefgh");
    EXPECT_EQ(ttf->getChildrenCount(), 2u);
}

TEST_F(ColorTTFTest, ColourValuesReadEachPartAsAtoiLowEightBits) {
    struct Case {
        const char* value;
        Color3B color;
    } cases[] = {
        {"", kWhite},
        {"255,0,0", kRed},
        {"300,0,0", Color3B(44, 0, 0)},
        {"-1,0,0", kRed},
        {"200", Color3B(200, 0, 200)},
        {"255,0", kRed},
        {" 12,x,7abc", Color3B(12, 0, 7)},
        {"1,2,3,4", Color3B(1, 2, 4)},
        {"99999999999,0,0", kRed},
    };
    for (const Case& c : cases) {
        Color3B got = ColorTTF::getColorFstr(c.value);
        EXPECT_TRUE(got == c.color) << "\"" << c.value << "\" gave " << int(got.r) << "," << int(got.g) << ","
                                    << int(got.b);
    }
}

TEST_F(ColorTTFTest, TextHelpersStayInsideTheText) {
    EXPECT_EQ(ColorTTF::getStringValueStr("<o>", "</o>", "x<o>12,3,4</o>"), "12,3,4");
    EXPECT_EQ(ColorTTF::getStringValueStr("<o>", "</o>", "<o>12,3,4"), "12,3,4");
    EXPECT_EQ(ColorTTF::getStringValueStr("<", ">", "<reset>x"), "reset");
    EXPECT_EQ(ColorTTF::getStringValueStr("<o>", "</o>", "no tag"), "");
    EXPECT_EQ(ColorTTF::getStringValueStr("<o>", "</o>", ""), "");

    EXPECT_EQ(ColorTTF::getNextString("a购b", 0, 1), "购");
    EXPECT_EQ(ColorTTF::getNextString("a购b", 4, 0), "b");
    EXPECT_EQ(ColorTTF::getNextString("ab", 2, 0), "");
    EXPECT_EQ(ColorTTF::getNextString("a\xE4\xB8", 1, 0), "\xE4\xB8");
    EXPECT_EQ(ColorTTF::getNextString("a\x80xy", 0, 1), "\x80xy");
    EXPECT_EQ(ColorTTF::getNextString("ab", static_cast<std::size_t>(-1), 2), "");  // no wrap-around

    struct Jump {
        unsigned char byte;
        int length;
    } jumps[] = {{0x00, 1}, {0x7F, 1}, {0x80, -1}, {0xBF, -1}, {0xC0, 2},
                 {0xDF, 2}, {0xE0, 3}, {0xEF, 3},  {0xF0, 4},  {0xFF, 4}};
    for (const Jump& j : jumps) EXPECT_EQ(ColorTTF::needJump(j.byte), j.length) << int(j.byte);
}

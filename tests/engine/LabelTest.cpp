// Labels: the documented text metric and wrapping for mixed Chinese and ASCII text, alignment, clipping
// rects, character-map and bitmap-font labels.
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/TextMetrics.h"
#include "engine/scene/Texture2D.h"
#include "support/LogCapture.h"
#include "support/SpriteTestBase.h"

using namespace engine;
using namespace testsupport;

using LabelTest = SpriteTestBase;

namespace {
// Keeps the text of the laid-out lines and drops their positions, so wrapping can be compared with
// a plain list of strings. A label without lines gives an empty list.
std::vector<std::string> linesOf(const LabelTTF* label) {
    std::vector<std::string> out;
    for (const auto& l : label->getLines()) out.push_back(l.text);
    return out;
}
}  // namespace

// Font size 20: ASCII 10 wide, Chinese and fullwidth 20, other 15, lines 24 high.
TEST_F(LabelTest, SizeAndWrappingFollowTheMetric) {
    // Literals with a hex escape before "b" are split because the escape would take that letter as
    // one more digit. A worked row: "购买成功," is 4 x 20 + 10 = 90 wide and the next character would
    // make 110, so a box of 100 breaks after the comma; the remaining five characters fill 100
    // exactly and still fit.
    struct Case {
        const char* text;
        // A 0 leaves that axis to the text: no wrapping without a width, and a height of 24 per
        // line without a height.
        Size dimensions;
        // Empty text has no lines at all, while "a\n" has a second, empty one.
        std::vector<std::string> lines;
        Size size;
    } cases[] = {
        {"Hello", Size(), {"Hello"}, Size(50, 24)},
        {"你好abc", Size(), {"你好abc"}, Size(70, 24)},
        {"中文 text\nab", Size(), {"中文 text", "ab"}, Size(90, 48)},
        {"a\n", Size(), {"a", ""}, Size(10, 48)},
        {"", Size(), {}, Size(0, 0)},
        {"é€", Size(), {"é€"}, Size(30, 24)},
        {"ＡＢ", Size(), {"ＡＢ"}, Size(40, 24)},
        {"a\xff"
         "b",
         Size(),
         {"a\xff"
          "b"},
         Size(35, 24)},  // an invalid byte is one other char
        {"\xe4\xbd"
         "x",
         Size(),
         {"\xe4\xbd"
          "x"},
         Size(40, 24)},  // a cut sequence: two invalid bytes
        {"a\tb\r", Size(), {"a\tb\r"}, Size(20, 24)},
        {"hello world", Size(60, 0), {"hello", "world"}, Size(60, 48)},
        {"aa   bb", Size(30, 0), {"aa", "bb"}, Size(30, 48)},    // spaces at the break go
        {"  aa bb", Size(60, 0), {"  aa", "bb"}, Size(60, 48)},  // leading spaces stay
        {"你好世界欢迎", Size(50, 0), {"你好", "世界", "欢迎"}, Size(50, 72)},
        {"ab你好cd", Size(50, 0), {"ab你", "好cd"}, Size(50, 48)},
        {"购买成功,已存入仓库", Size(100, 0), {"购买成功,", "已存入仓库"}, Size(100, 48)},
        {"abcdefghij", Size(45, 0), {"abcd", "efgh", "ij"}, Size(45, 72)},  // a word wider than the line
        {"我的ID是abc123", Size(80, 0), {"我的ID是", "abc123"}, Size(80, 48)},
        {"hi", Size(200, 100), {"hi"}, Size(200, 100)},
        {"", Size(200, 0), {}, Size(200, 0)},
        {"一二三四五", Size(0, 30), {"一二三四五"}, Size(100, 30)},  // no width: no wrapping
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LabelTTF* label = LabelTTF::create(c.text, "Helvetica", 20, c.dimensions, TextHAlignment::Left);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(linesOf(label), c.lines);
        EXPECT_EQ(label->getContentSize(), c.size);
        // Empty text makes no texture, even in a box 200 wide, hence the guard before the next
        // check.
        EXPECT_EQ(label->getTexture() != nullptr, !std::string(c.text).empty());
        if (label->getTexture()) {
            // The texture covers the whole box and not just the glyphs: "hi" in 200 x 100 gets a
            // 200 x 100 texture.
            EXPECT_EQ(label->getTexture()->getContentSize(), c.size);
        }
    }
}

// The code points lie at class boundaries: 0xFF01 is wide but 0xFF61 is not, and above 0xFFFF the
// ideograph 0x20000 is wide while the emoji 0x1F600 counts as other. Control characters add no
// width, which is why "a\tb\r" measures 20 at size 20.
TEST_F(LabelTest, MetricClassesByCodePoint) {
    struct Case {
        char32_t c;
        TextMetrics::CharClass cls;
    } cases[] = {
        {U' ', TextMetrics::CharClass::Ascii},    {U'~', TextMetrics::CharClass::Ascii},
        {U'\n', TextMetrics::CharClass::Control}, {0x7F, TextMetrics::CharClass::Control},
        {0x3000, TextMetrics::CharClass::Wide},   {0x3001, TextMetrics::CharClass::Wide},
        {0x4E00, TextMetrics::CharClass::Wide},   {0x9FFF, TextMetrics::CharClass::Wide},
        {0xAC00, TextMetrics::CharClass::Wide},   {0xFF01, TextMetrics::CharClass::Wide},
        {0xFF61, TextMetrics::CharClass::Other},  {0x00E9, TextMetrics::CharClass::Other},
        {0x1F600, TextMetrics::CharClass::Other}, {0x20000, TextMetrics::CharClass::Wide},
    };
    // The cast to unsigned makes a failure print the code point as a hex number.
    for (const Case& c : cases) EXPECT_EQ(TextMetrics::classify(c.c), c.cls) << std::hex << unsigned(c.c);
    // Overlong, surrogate and out-of-range sequences are invalid bytes, one character each.
    EXPECT_EQ(TextMetrics::decodeUtf8("\xc0\xaf").size(), 2u);
    // These three bytes would encode the surrogate U+D800, so they count as three characters and
    // not as one.
    EXPECT_EQ(TextMetrics::decodeUtf8("\xed\xa0\x80").size(), 3u);
    // This would be U+110000, one past the last code point U+10FFFF.
    EXPECT_EQ(TextMetrics::decodeUtf8("\xf4\x90\x80\x80").size(), 4u);
    // The valid counterpart: four bytes that decode to the single code point U+1F600.
    EXPECT_EQ(TextMetrics::decodeUtf8("\xf0\x9f\x98\x80").size(), 1u);
}

TEST_F(LabelTest, AlignmentPlacesLinesInTheBox) {
    LabelTTF* label =
        LabelTTF::create("ab\nabcd", "Helvetica", 10, Size(100, 60), TextHAlignment::Right, TextVAlignment::Bottom);
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->getLines().size(), 2u);
    EXPECT_FLOAT_EQ(label->getLines()[0].x, 90);  // 100 - 2 x 5
    // 100 - 4 x 5: each line is aligned by its own width.
    EXPECT_FLOAT_EQ(label->getLines()[1].x, 80);
    EXPECT_FLOAT_EQ(label->getLines()[0].y, 12);  // two 12-high lines sit on the bottom
    EXPECT_FLOAT_EQ(label->getLines()[1].y, 0);
    // The setters lay the text out again, so the lines are fetched anew after them.
    label->setHorizontalAlignment(TextHAlignment::Center);
    label->setVerticalAlignment(TextVAlignment::Center);
    // (100 - 10) / 2.
    EXPECT_FLOAT_EQ(label->getLines()[0].x, 45);
    EXPECT_FLOAT_EQ(label->getLines()[0].y, 30);  // text 24 high centred in 60: top at 42
    label->setVerticalAlignment(TextVAlignment::Top);
    // 60 - 12: the first line touches the top of the box.
    EXPECT_FLOAT_EQ(label->getLines()[0].y, 48);
    // The text's own size, 4 x 5 by 2 x 12, whatever the box and the alignment.
    EXPECT_EQ(label->getTextSize(), Size(20, 24));
}

TEST_F(LabelTest, ChangesRelayoutAndResetAClippingRect) {
    LabelTTF* label = LabelTTF::create("scrolling news", "courier", 14.4f);
    ASSERT_NE(label, nullptr);
    // 14 characters, each half of 14.4 wide.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 14 * 7.2f);
    // Narrowing the rect clips the label to a window on its text, and the content size follows the
    // window.
    label->setTextureRect(Rect(20, 0, 40, label->getContentSize().height));
    EXPECT_EQ(label->getTextureRect(), Rect(20, 0, 40, label->getContentSize().height));
    EXPECT_FLOAT_EQ(label->getContentSize().width, 40);
    // New text drops the window: the origin returns to 0 and the width is measured again, 4 x 7.2.
    label->setString("news");
    EXPECT_EQ(label->getTextureRect().origin, Point(0, 0));
    EXPECT_FLOAT_EQ(label->getContentSize().width, 4 * 7.2f);
    label->setFontSize(20);
    // 4 x 10, measured from the text; that it equals the earlier window's width is chance.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 40);
    label->setFontSize(-3);  // counts as 0
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    label->setColor(Color3B(0, 255, 0));
    EXPECT_EQ(label->getColor(), Color3B(0, 255, 0));
    EXPECT_EQ(label->getFontName(), "courier");
}

// The map picture holds ten glyphs of 16 x 22 in a row, or 20 x 2 of 8 x 11. A character's glyph
// index is its code minus the first character's.
TEST_F(LabelTest, CharacterMapSizesAndCharactersOutsideTheMap) {
    struct Case {
        const char* text;
        unsigned int w, h, first;
        Size size;
        // Characters without a glyph are counted but still take up a cell: "9:" is 32 wide with
        // one missing.
        unsigned int missing;
    } cases[] = {
        {"0123", 16, 22, '0', Size(64, 22), 0}, {"", 16, 22, '0', Size(0, 22), 0},
        {"9:", 16, 22, '0', Size(32, 22), 1},  // ':' would be glyph 10 of 10
        {"/", 16, 22, '0', Size(16, 22), 1},   // before the first character
        {".0-", 8, 11, '-', Size(24, 11), 0},  // 20 x 2 glyphs of 8 x 11
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LabelAtlas* label = LabelAtlas::create(c.text, "digits.png", c.w, c.h, c.first);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), c.size);
        EXPECT_EQ(label->getMissingGlyphCount(), c.missing);
        // One entry per character, missing ones included, so indices into the glyphs match indices
        // into the text.
        EXPECT_EQ(label->getGlyphs().size(), std::string(c.text).size());
    }
    LabelAtlas* score = LabelAtlas::create("1230", "digits.png", 16, 22, '0');
    ASSERT_NE(score, nullptr);
    // The third character is '3', glyph 3, so its cell starts at 3 x 16 = 48.
    EXPECT_EQ(score->getGlyphs()[2].atlasRect, Rect(48, 0, 16, 22));
    score->setString("98765");
    EXPECT_EQ(score->getContentSize(), Size(80, 22));
    EXPECT_EQ(LabelAtlas::create("1", "nowhere.png", 16, 22, '0'), nullptr);
    // A glyph width of 0 is refused, like a missing picture.
    EXPECT_EQ(LabelAtlas::create("1", "digits.png", 0, 22, '0'), nullptr);
}

TEST_F(LabelTest, BitmapFontAdvancesKerningAndMissingFiles) {
    LabelBMFont* label = LabelBMFont::create("AV 中", "font.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(57, 28));  // 15 + 14 - 2 (kerning) + 6 + 24
    EXPECT_FLOAT_EQ(label->getLineHeight(), 28);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(label->getTexture()->getPixelsWide(), 64u);
    label->setString("A\nAAx");
    // The wider line "AA" gives 2 x 15 = 30; "x" is not in the font, adds no width and is counted
    // as missing. Two lines of 28 make 56.
    EXPECT_EQ(label->getContentSize(), Size(30, 56));
    EXPECT_EQ(label->getMissingCharacterCount(), 1u);

    // Three broken fonts: one names a picture that does not exist, one lacks the line height, one
    // is in the binary format.
    ASSERT_TRUE(writeWritable("nopage.fnt",
                              "common lineHeight=20 base=16\npage id=0 file=\"gone.png\"\nchar id=65 xadvance=9\n"));
    ASSERT_TRUE(writeWritable("noheight.fnt", "page id=0 file=\"font.png\"\nchar id=65 xadvance=9\n"));
    // The explicit length keeps the final zero byte, which a plain C string would lose.
    ASSERT_TRUE(writeWritable("binary.fnt", std::string("BMF\x03\x01\x00", 6)));
    LogCapture logs;
    EXPECT_EQ(LabelBMFont::create("A", "missing.fnt"), nullptr);
    EXPECT_EQ(LabelBMFont::create("A", "nopage.fnt"), nullptr);
    EXPECT_EQ(LabelBMFont::create("A", "noheight.fnt"), nullptr);
    EXPECT_EQ(LabelBMFont::create("A", "binary.fnt"), nullptr);
    EXPECT_FALSE(label->setFntFile("missing.fnt"));
    EXPECT_EQ(label->getContentSize(), Size(30, 56));  // the old font stays
    // Five loads failed above, four creations and one font change, so at least five errors are
    // due.
    EXPECT_GE(logs.count(LogLevel::Error), 5);
}

// The one deterministic text metric of the headless engine: how wide characters are, how tall lines are,
// and where text wraps. TTF labels, text fields and anything the game measures go through it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Characters are Unicode code points decoded from UTF-8. A byte that does not start a well-formed
// sequence (stray continuation byte, truncated or overlong sequence, surrogate, above U+10FFFF) counts as
// one character of its own, of class Other. The font name plays no part.
//
// Advance of one character, in units of the font size:
//   Wide   1.0   U+1100-115F Hangul Jamo, U+2E80-303E CJK radicals, symbols and punctuation,
//                U+3041-33FF kana, bopomofo, Hangul compatibility, CJK compatibility,
//                U+3400-4DBF and U+4E00-9FFF ideographs, U+A000-A4CF Yi, U+AC00-D7A3 Hangul syllables,
//                U+F900-FAFF compatibility ideographs, U+FE30-FE4F CJK compatibility forms,
//                U+FF01-FF60 and U+FFE0-FFE6 fullwidth forms, U+20000-2FFFD and U+30000-3FFFD ideographs
//   Ascii  0.5   U+0020-007E (printable ASCII, the space included)
//   Control 0    U+0000-001F and U+007F (tab and carriage return take no room; '\n' breaks the line)
//   Other  0.75  everything else (accented Latin, Cyrillic, symbols, emoji, invalid bytes, ...)
// Line height: 1.2 x the font size.
//
// Wrapping (only when a maximum width above 0 is given): every '\n' ends a line. Within a line, text
// breaks at ASCII spaces and before or after any Wide character; runs of other characters are words and
// stay whole unless a word alone is wider than the maximum, in which case it breaks between characters
// (every line holds at least one character). The spaces at a wrap point are dropped; spaces at the start
// of a paragraph and at its end are kept and counted. A line fits when its width is at most the maximum
// (to within 0.001).
class TextMetrics {
public:
    enum class CharClass { Control, Ascii, Wide, Other };
    static constexpr float kAsciiAdvance = 0.5f;
    static constexpr float kWideAdvance = 1.0f;
    static constexpr float kOtherAdvance = 0.75f;
    static constexpr float kLineHeightFactor = 1.2f;

    struct Char {
        char32_t codePoint;  // U+FFFD for an invalid byte
        std::size_t offset;  // first byte in the text
        std::size_t length;  // bytes
    };
    struct Line {
        std::string text;  // the line's bytes, as in the input
        float width;
    };

    static std::vector<Char> decodeUtf8(std::string_view text);
    static CharClass classify(char32_t codePoint);
    static float advance(char32_t codePoint, float fontSize);
    static float lineHeight(float fontSize);
    // Width of the widest line ('\n' breaks lines; no wrapping).
    static float measureWidth(std::string_view text, float fontSize);
    // The lines of the text; an empty text has none, and "a\n" has two ("a" and "").
    static std::vector<Line> layout(std::string_view text, float fontSize, float maxWidth);
};

}  // namespace engine

// Text metric and wrapping.
#include "engine/scene/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Measures and wraps text with fixed per-class character widths instead of a font. layout decodes
// the text once, splits it at '\n', and either sums each paragraph into one line or hands it to
// wrapParagraph, which cuts it into tokens and fills lines greedily. Both ways take their widths
// from advance, so measuring and wrapping agree. Each decoded character remembers its byte offset,
// so lines are cut from the original bytes and invalid ones come through unchanged. Nothing is
// kept between calls.
constexpr float kEpsilon = 0.001f;

// A NaN, infinite, zero or negative size becomes 0, so widths and heights come out as 0 and no NaN
// reaches the comparisons.
float cleanSize(float fontSize) { return std::isfinite(fontSize) && fontSize > 0 ? fontSize : 0; }

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF01 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x2FFFD) ||
           (c >= 0x30000 && c <= 0x3FFFD);
}

struct Token {
    enum class Kind { Space, Wide, Word };
    Kind kind;
    std::size_t first, last;  // char indices, last exclusive
    float width;
};

// Lays out one paragraph (no '\n' inside) from chars[first, last).
void wrapParagraph(std::string_view text, const std::vector<TextMetrics::Char>& chars, std::size_t first,
                   std::size_t last, float size, float maxWidth, std::vector<TextMetrics::Line>& out) {
    auto bytes = [&](std::size_t a, std::size_t b) {
        // An empty range has no last character to take the end from; with b = 0, chars[b - 1]
        // would be out of bounds.
        if (a >= b) return std::string();
        std::size_t from = chars[a].offset, to = chars[b - 1].offset + chars[b - 1].length;
        return std::string(text.substr(from, to - from));
    };

    std::vector<Token> tokens;
    for (std::size_t i = first; i < last;) {
        char32_t c = chars[i].codePoint;
        if (c == U' ') {
            std::size_t j = i;
            while (j < last && chars[j].codePoint == U' ') ++j;
            tokens.push_back({Token::Kind::Space, i, j, float(j - i) * TextMetrics::advance(U' ', size)});
            i = j;
        } else if (isWide(c)) {
            // Each wide character is a token of its own, which is what allows a break on either
            // side of it.
            tokens.push_back({Token::Kind::Wide, i, i + 1, TextMetrics::advance(c, size)});
            ++i;
        } else {
            // A word runs up to a space or a wide character. Control characters such as a tab stay
            // inside it with width 0.
            std::size_t j = i;
            float w = 0;
            while (j < last && chars[j].codePoint != U' ' && !isWide(chars[j].codePoint))
                w += TextMetrics::advance(chars[j++].codePoint, size);
            tokens.push_back({Token::Kind::Word, i, j, w});
            i = j;
        }
    }

    // The line being filled is chars[lineStart, lineEnd) plus pending spaces [spaceStart, spaceEnd).
    std::size_t lineStart = first, lineEnd = first;
    float lineWidth = 0;
    bool hasSpaces = false;
    std::size_t spaceEnd = first;
    float spaceWidth = 0;
    bool wrapped = false;  // the current line began at a wrap point
    // Closes the line without its pending spaces, which is how spaces at a wrap point get dropped.
    // The caller must then reset lineStart, lineEnd and lineWidth.
    auto emit = [&]() {
        out.push_back({bytes(lineStart, lineEnd), lineWidth});
        wrapped = true;
        hasSpaces = false;
        spaceWidth = 0;
    };
    // The tolerance absorbs rounding in the summed widths, so a line that exactly fills maxWidth
    // is not broken.
    auto fits = [&](float w) { return w <= maxWidth + kEpsilon; };

    for (const Token& t : tokens) {
        if (t.kind == Token::Kind::Space) {
            if (lineEnd == lineStart && wrapped) {  // spaces at a wrap point are dropped
                lineStart = lineEnd = t.last;
                continue;
            }
            // Spaces stay pending: they join the line only once a following word fits after them,
            // or at the end of the paragraph.
            hasSpaces = true;
            spaceEnd = t.last;
            spaceWidth += t.width;
            continue;
        }
        bool noChars = lineEnd == lineStart;
        // With size 10 and maxWidth 30, "ab cd ef" reaches 25 after "cd"; adding a space (5) and
        // "ef" (10) makes 40, so "ab cd" is emitted and "ef" starts the next line.
        if (!fits(lineWidth + spaceWidth + t.width)) {
            // An empty line is not emitted, so a too wide first word leaves no blank line above
            // it.
            if (!noChars) emit();
            // Leading spaces that leave no room for the word go too.
            hasSpaces = false;
            spaceWidth = 0;
            lineStart = lineEnd = t.first;
            lineWidth = 0;
        }
        if (lineEnd == lineStart && !hasSpaces && !fits(t.width)) {
            // A word wider than the line: break it between characters.
            for (std::size_t k = t.first; k < t.last; ++k) {
                float w = TextMetrics::advance(chars[k].codePoint, size);
                // The first character is placed without a test, so the loop advances even when
                // maxWidth is narrower than one character. With size 10 and maxWidth 12, "abcde"
                // becomes "ab", "cd" and "e".
                if (lineEnd > lineStart && !fits(lineWidth + w)) {
                    emit();
                    lineStart = lineEnd = k;
                    lineWidth = 0;
                }
                lineEnd = k + 1;
                lineWidth += w;
            }
            // The last piece stays open, so the next tokens can still join its line.
            continue;
        }
        if (hasSpaces) {
            lineEnd = spaceEnd;
            lineWidth += spaceWidth;
            hasSpaces = false;
            spaceWidth = 0;
        }
        lineEnd = t.last;
        lineWidth += t.width;
    }
    if (hasSpaces) {  // trailing spaces of the paragraph stay
        lineEnd = spaceEnd;
        lineWidth += spaceWidth;
    }
    // Runs for an empty paragraph too, giving one empty line of width 0.
    out.push_back({bytes(lineStart, lineEnd), lineWidth});
}

}  // namespace

std::vector<TextMetrics::Char> TextMetrics::decodeUtf8(std::string_view text) {
    std::vector<Char> out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        unsigned char b = p[i];
        std::size_t len = 0;
        char32_t cp = 0, min = 0;
        if (b < 0x80) {
            out.push_back({b, i, 1});
            ++i;
            continue;
        }
        // Lead bytes outside these ranges leave len at 0 and are invalid. min is the smallest code
        // point that needs this length; a smaller result means an overlong form.
        if (b >= 0xC2 && b <= 0xDF) len = 2, cp = b & 0x1F, min = 0x80;
        else if (b >= 0xE0 && b <= 0xEF) len = 3, cp = b & 0x0F, min = 0x800;
        else if (b >= 0xF0 && b <= 0xF4) len = 4, cp = b & 0x07, min = 0x10000;
        // The length is checked first, so the loop below does not read past the end.
        bool ok = len > 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) {
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            if ((p[i + k] & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            // Only one byte is consumed, so decoding resumes at the very next one; a text ending
            // in E2 82 gives two invalid characters.
            out.push_back({0xFFFD, i, 1});
            ++i;
            continue;
        }
        out.push_back({cp, i, len});
        i += len;
    }
    return out;
}

TextMetrics::CharClass TextMetrics::classify(char32_t c) {
    if (c < 0x20 || c == 0x7F) return CharClass::Control;
    if (c < 0x7F) return CharClass::Ascii;
    if (isWide(c)) return CharClass::Wide;
    return CharClass::Other;
}

float TextMetrics::advance(char32_t c, float fontSize) {
    float size = cleanSize(fontSize);
    switch (classify(c)) {
        case CharClass::Control: return 0;
        case CharClass::Ascii: return size * kAsciiAdvance;
        case CharClass::Wide: return size * kWideAdvance;
        case CharClass::Other: return size * kOtherAdvance;
    }
    return 0;
}

float TextMetrics::lineHeight(float fontSize) { return cleanSize(fontSize) * kLineHeightFactor; }

float TextMetrics::measureWidth(std::string_view text, float fontSize) {
    float widest = 0;
    // A maxWidth of 0 turns wrapping off. Empty text has no lines and measures 0.
    for (const Line& line : layout(text, fontSize, 0)) widest = std::max(widest, line.width);
    return widest;
}

std::vector<TextMetrics::Line> TextMetrics::layout(std::string_view text, float fontSize, float maxWidth) {
    std::vector<Line> out;
    if (text.empty()) return out;
    float size = cleanSize(fontSize);
    bool wrap = std::isfinite(maxWidth) && maxWidth > 0;
    std::vector<Char> chars = decodeUtf8(text);
    std::size_t start = 0;
    // i also takes the value chars.size(), which closes the last paragraph as a '\n' would.
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        if (i < chars.size() && chars[i].codePoint != U'\n') continue;
        if (wrap) {
            wrapParagraph(text, chars, start, i, size, maxWidth, out);
        } else {
            float w = 0;
            for (std::size_t k = start; k < i; ++k) w += advance(chars[k].codePoint, size);
            // After a final '\n', start equals chars.size(), so the offset comes from the text's
            // end and the line is empty.
            std::size_t from = start < chars.size() ? chars[start].offset : text.size();
            std::size_t to = i < chars.size() ? chars[i].offset : text.size();
            out.push_back({std::string(text.substr(from, to - from)), w});
        }
        start = i + 1;
    }
    return out;
}

}  // namespace engine

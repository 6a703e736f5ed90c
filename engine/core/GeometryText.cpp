// Geometry from sprite-sheet text.
#include "engine/core/GeometryText.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Turns shape text into numbers: readNumbers collects a fixed count of floats, and each public
// function copies them to its output only on success. Braces are mere separators, so "{1,2}" and
// "1 2" read alike.
bool isSeparator(char c) { return c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool readNumbers(std::string_view text, float* out, int count) {
    int n = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        if (isSeparator(*p)) {
            ++p;
            continue;
        }
        // Checked before storing, so a surplus number fails instead of writing past out.
        if (n == count) return false;
        float v = 0;
        // from_chars takes no leading plus sign, so it is stepped over.
        const char* start = *p == '+' ? p + 1 : p;
        auto [next, ec] = std::from_chars(start, end, v);
        // from_chars also parses "inf" and "nan", hence the finite check.
        if (ec != std::errc() || !std::isfinite(v)) return false;
        out[n++] = v;
        p = next;
        // Rejects trailing characters, as in "12px".
        if (p < end && !isSeparator(*p)) return false;
    }
    return n == count;
}

}  // namespace

bool pointFromString(std::string_view text, Point& out) {
    float v[2];
    if (!readNumbers(text, v, 2)) return false;
    out = Point(v[0], v[1]);
    return true;
}

bool sizeFromString(std::string_view text, Size& out) {
    float v[2];
    if (!readNumbers(text, v, 2)) return false;
    out = Size(v[0], v[1]);
    return true;
}

bool rectFromString(std::string_view text, Rect& out) {
    float v[4];
    if (!readNumbers(text, v, 4)) return false;
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

}  // namespace engine

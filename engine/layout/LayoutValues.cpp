// Layout property values: shape checks and clamping in one place for every loader.
#include "engine/layout/LayoutValues.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::layoutvalues {

// Turns JSON values into engine types, checking kind, length and range before anything is stored.
// The readers build on one another: points, sizes and rects take their floats from readNumber
// through readNumbers, and colours take their channels from readByte. The readers declared in the
// header write out only on success, so a caller's earlier value survives a refusal.
bool readNumber(const Json& v, float& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    // The bound sits well below the largest float, so narrowing the double cannot give infinity.
    if (!std::isfinite(d) || std::fabs(d) > 1e30) return false;
    out = static_cast<float>(d);
    return true;
}

bool readInt(const Json& v, int& out) {
    if (v.is_number_integer()) {
        long long n = v.get<long long>();
        if (n < INT32_MIN || n > INT32_MAX) return false;
        out = static_cast<int>(n);
        return true;
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // Range is tested before the cast because converting an out-of-range double to int is
        // undefined. 3.0 passes as 3, 2.5 is refused.
        if (!std::isfinite(d) || d != std::floor(d) || d < INT32_MIN || d > INT32_MAX) return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

bool readBool(const Json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool readText(const Json& v, std::string& out) {
    // The type test must come first: get_ref throws on a value that is not a string.
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) return false;
    out = v.get<std::string>();
    return true;
}

bool readString(const Json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

namespace {

// The length must match exactly. A bad element stops the loop with earlier ones already written,
// so callers pass a local array.
bool readNumbers(const Json& v, std::size_t count, float* out) {
    if (!v.is_array() || v.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!readNumber(v[i], out[i])) return false;
    return true;
}

}  // namespace

bool readPoint(const Json& v, Point& out) {
    float n[2];
    if (!readNumbers(v, 2, n)) return false;
    out = Point(n[0], n[1]);
    return true;
}

bool readSize(const Json& v, Size& out) {
    float n[2];
    if (!readNumbers(v, 2, n) || n[0] < 0 || n[1] < 0) return false;
    out = Size(n[0], n[1]);
    return true;
}

bool readRect(const Json& v, Rect& out) {
    float n[4];
    // Only width and height are checked; x and y may be negative.
    if (!readNumbers(v, 4, n) || n[2] < 0 || n[3] < 0) return false;
    out = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

bool readByte(const Json& v, unsigned char& out) {
    float n = 0;
    if (!readNumber(v, n)) return false;
    // Clamping before rounding keeps the cast in range: 300 gives 255, -5 gives 0, 127.5 gives
    // 128.
    out = static_cast<unsigned char>(std::lround(std::clamp(n, 0.0f, 255.0f)));
    return true;
}

bool readColor3(const Json& v, Color3B& out) {
    if (!v.is_array() || v.size() != 3) return false;
    unsigned char c[3];
    for (std::size_t i = 0; i < 3; ++i)
        if (!readByte(v[i], c[i])) return false;
    out = Color3B(c[0], c[1], c[2]);
    return true;
}

bool readColor4(const Json& v, Color4B& out) {
    if (!v.is_array() || v.size() != 4) return false;
    unsigned char c[4];
    for (std::size_t i = 0; i < 4; ++i)
        if (!readByte(v[i], c[i])) return false;
    out = Color4B(c[0], c[1], c[2], c[3]);
    return true;
}

}  // namespace engine::layoutvalues

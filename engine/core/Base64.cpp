// Base64 decoding of data embedded in engine files.
#include "engine/core/Base64.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

// Turns base64 text into bytes through a table giving each digit's six bits or a class code of 64
// and up. Whole groups of four digits go through a fast loop; other input is taken one byte at a
// time, gathering bits until a group is full, after which the fast loop can resume.
constexpr std::uint8_t kSpace = 64, kPad = 65, kBad = 255;

// Every byte's six bits, or what else it is.
constexpr std::array<std::uint8_t, 256> kValues = [] {
    std::array<std::uint8_t, 256> v{};
    v.fill(kBad);
    for (int c = 0; c < 26; ++c) {
        v['A' + c] = static_cast<std::uint8_t>(c);
        v['a' + c] = static_cast<std::uint8_t>(c + 26);
    }
    for (int c = 0; c < 10; ++c) v['0' + c] = static_cast<std::uint8_t>(c + 52);
    v['+'] = 62;
    v['/'] = 63;
    for (char c : {' ', '\n', '\r', '\t'}) v[static_cast<unsigned char>(c)] = kSpace;
    v['='] = kPad;
    return v;
}();

}  // namespace

bool decodeBase64(std::string_view in, std::string& out) {
    // Room for the longest result, so the writes need no bounds check: 10 characters reserve 9
    // bytes and decode to at most 7.
    out.resize(in.size() / 4 * 3 + 3);
    char* put = out.data();
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const auto* end = p + in.size();
    unsigned int bits = 0;
    int count = 0;
    bool padding = false;
    while (p != end) {
        // Four digits at once while there is nothing else (the bulk of any text).
        if (count == 0 && !padding) {
            while (end - p >= 4) {
                const std::uint32_t a = kValues[p[0]], b = kValues[p[1]], c = kValues[p[2]], d = kValues[p[3]];
                // Digits stay below 64 and each class code has the 64 bit set, so one test of the
                // OR covers all four.
                if ((a | b | c | d) >= 64) break;
                const std::uint32_t word = a << 18 | b << 12 | c << 6 | d;
                put[0] = static_cast<char>(word >> 16);
                put[1] = static_cast<char>(word >> 8);
                put[2] = static_cast<char>(word);
                put += 3;
                p += 4;
            }
            if (p == end) break;
        }
        const std::uint8_t v = kValues[*p++];
        if (v == kSpace) continue;
        if (v == kPad) {
            // From here on only blanks and further padding pass; a digit fails.
            padding = true;
            continue;
        }
        if (v == kBad || padding) return false;
        bits = (bits << 6) | v;
        if (++count == 4) {
            put[0] = static_cast<char>((bits >> 16) & 0xff);
            put[1] = static_cast<char>((bits >> 8) & 0xff);
            put[2] = static_cast<char>(bits & 0xff);
            put += 3;
            bits = 0;
            count = 0;
        }
    }
    if (count == 1) return false;
    // Two digits carry 12 bits: the top 8 make the byte and the low 4 are dropped, so "QQ" (16,
    // 16) gives 1040 >> 4 = 65, 'A'.
    if (count == 2) *put++ = static_cast<char>((bits >> 4) & 0xff);
    if (count == 3) {
        *put++ = static_cast<char>((bits >> 10) & 0xff);
        *put++ = static_cast<char>((bits >> 2) & 0xff);
    }
    out.resize(static_cast<std::size_t>(put - out.data()));
    return true;
}

}  // namespace engine

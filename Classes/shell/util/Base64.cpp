// Base64 (RFC 4648, standard alphabet, padded) encoding and lenient decoding.
#include "shell/util/Base64.h"

#include <array>
#include <cstdint>

namespace {

// Turns bytes into Base64 text and back. Both directions rest on this one alphabet, since the
// decode table is built from it at compile time.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte value to its six bits, "A" to 0, "a" to 26 and "/" to 63, and leaves -1 for
// everything outside the alphabet.
constexpr std::array<std::int8_t, 256> makeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr std::array<std::int8_t, 256> kDecode = makeDecodeTable();

}  // namespace

std::string encodeBase64(const unsigned char* data, std::size_t length) {
    std::string out;
    if (!data || length == 0) return out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((length + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (std::size_t rest = length - i; rest > 0) {
        // Missing bytes count as zero bits and their characters become "=". The single byte "M"
        // (0x4D) gives "TQ==", and "Ma" gives "TWE=".
        std::uint32_t v = std::uint32_t{data[i]} << 16;
        if (rest == 2) v |= std::uint32_t{data[i + 1]} << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string decodeBase64(std::string_view text) {
    std::string out;
    // The extra 2 covers the bytes of an unfinished last group.
    out.reserve(text.size() / 4 * 3 + 2);
    std::uint32_t group = 0;
    int filled = 0;
    for (char c : text) {
        std::int8_t v = kDecode[static_cast<unsigned char>(c)];
        if (v < 0) break;  // "=" and every other character outside the alphabet end the data
        group = (group << 6) | static_cast<std::uint32_t>(v);
        if (++filled == 4) {
            out += static_cast<char>((group >> 16) & 0xFF);
            out += static_cast<char>((group >> 8) & 0xFF);
            out += static_cast<char>(group & 0xFF);
            group = 0;
            filled = 0;
        }
    }
    if (filled == 2) {
        // Two characters carry 12 bits, of which the lowest 4 are filler: "TQ" gives 0x4D0, and
        // shifting by 4 leaves 0x4D, "M". Three characters carry 18 bits with 2 of filler, hence
        // the shifts by 10 and 2 below.
        out += static_cast<char>((group >> 4) & 0xFF);
    } else if (filled == 3) {
        out += static_cast<char>((group >> 10) & 0xFF);
        out += static_cast<char>((group >> 2) & 0xFF);
    }
    return out;
}

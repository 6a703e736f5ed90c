// The one reader of numbers and texts from outside (replies, the configuration bundle, version files) and the
// saturating arithmetic of totals made from them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

// Integers take the leading decimal integer of the text; a missing key, a key that holds no text and a
// null dictionary all read as the empty text and 0. Every reader keeps its result inside the range of
// its type (a longer number saturates, never wraps), and the sums below saturate the same way, so no
// number a server sends can make a total undefined.
class ReplyValues {
public:
    static const std::string& text(const engine::Dictionary* dict, std::string_view key);
    static int integer(const engine::Dictionary* dict, std::string_view key);
    // The field held to [min, max]: a count that cannot be negative reads with min 0.
    static int integerIn(const engine::Dictionary* dict, std::string_view key, int min, int max);
    // The field, read as integer() reads it, when it lies in [min, max]; otherwise (a size past the map,
    // a position off it, a level beyond its table) it is refused with a log line and the caller's
    // fallback stands, so the reply's other fields still apply. A missing field reads 0 as ever, or the
    // fallback without a word when 0 lies outside.
    static int integerWithin(const engine::Dictionary* dict, std::string_view key, int min, int max, int fallback);
    // The text read as a decimal number (fraction and exponent allowed) and truncated toward zero;
    // values beyond the int range are clamped.
    static int truncatedDecimal(const engine::Dictionary* dict, std::string_view key);
    // A number truncated toward zero and held to the int range (NaN reads as 0).
    static int truncated(double value);
    // Server seconds and other times: 64 bits, so a clock past January 2038 stays a clock.
    static std::int64_t seconds(const engine::Dictionary* dict, std::string_view key);
    static std::int64_t decimalSeconds(const engine::Dictionary* dict, std::string_view key);
    // The value only when the whole text is a decimal integer in the int range ("7", "-2"); nothing for
    // a missing key, a container, "E106", "1.5", "true" or a number too large. Where a value must be
    // exact (a result code), not a leading integer.
    static std::optional<int> exactInteger(const engine::Dictionary* dict, std::string_view key);
    // Whether the key holds any object.
    static bool has(const engine::Dictionary* dict, std::string_view key);
    // Only the code 0 is a success; a missing or garbled "ret" is none.
    static bool succeeded(const engine::Dictionary* reply) { return text(reply, "ret") == "0"; }

    // The same conversions of a text on its own (a value inside a list text, a part of a key).
    static int integerOf(std::string_view text);
    static std::int64_t integer64Of(std::string_view text);
    static std::optional<int> exactIntegerOf(std::string_view text);

    // Totals of outside numbers: held to the range of the type instead of overflowing.
    static int sum(int total, long long change);
    static std::int64_t sum64(std::int64_t total, std::int64_t change);
    static std::int64_t difference64(std::int64_t a, std::int64_t b);
    // The same difference held to the int range: seconds of a countdown shown or kept as an int.
    static int difference(std::int64_t a, std::int64_t b);
    static int product(int a, int b);

    // The object under the key when it is of that kind; null for a missing key, another kind or a null
    // dictionary. The "At" forms hand out the object for changing, the "In" forms only for reading.
    static engine::Dictionary* dictAt(const engine::Dictionary* dict, std::string_view key);
    static engine::Array* arrayAt(const engine::Dictionary* dict, std::string_view key);
    static const engine::Dictionary* dictIn(const engine::Dictionary* dict, const char* key);
    static const engine::Array* arrayIn(const engine::Dictionary* dict, const char* key);
};

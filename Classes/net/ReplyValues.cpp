// Text, integer, presence and typed-object reads of reply dictionaries, and saturating totals.
#include "net/ReplyValues.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"

namespace {

// Turns reply fields into numbers in two steps: the text is fetched, with a null dictionary
// standing for the empty text, then parsed at 64 bits or as a double and narrowed by clamping. The
// exact readers take a stricter path and report nothing instead of 0 when the text is not wholly a
// number. The totals use the same clamping or overflow checks, so results stick at the end of
// their range. No state is kept between calls.
const engine::String* valueOf(const engine::Dictionary* dict, std::string_view key) {
    return dict ? dict->valueForKey(key) : engine::emptyString();
}

template <class T>
T clampTo(long long v) {
    if (v > static_cast<long long>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (v < static_cast<long long>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(v);
}

// A double held to the range of T before the conversion, which is undefined outside it.
template <class T>
T truncateTo(double v) {
    if (std::isnan(v)) return 0;
    // For 64 bits the maximum rounds up to 2^63 as a double, one past the largest value, so the
    // comparison must be >=: with > a value of exactly 2^63 would reach the undefined conversion.
    if (v >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (v <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(v);
}

}  // namespace

// The result is a reference, not a copy, so it must not be kept longer than the text object it
// comes from.
const std::string& ReplyValues::text(const engine::Dictionary* dict, std::string_view key) {
    return valueOf(dict, key)->getString();
}

std::int64_t ReplyValues::integer64Of(std::string_view text) {
    // Most texts are plain short decimals: read those directly (18 digits cannot overflow).
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (!digits.empty() && digits.size() <= 18) {
        std::int64_t value = 0;
        std::size_t i = 0;
        for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i) value = value * 10 + (digits[i] - '0');
        // Only a text made wholly of digits ends here. "12abc" stops at i = 2 of 5 and falls
        // through to strtoll, which gives 12; a lone "-" has no digits and gives 0.
        if (i == digits.size()) return negative ? -value : value;
    }
    // Otherwise strtoll: it skips leading space, stops at the first non-digit (the leading-integer rule)
    // and saturates on overflow.
    const std::string copy(text);
    // strtoll needs a terminating zero, which a string_view does not promise, hence the copy.
    return std::strtoll(copy.c_str(), nullptr, 10);
}

int ReplyValues::integerOf(std::string_view text) { return clampTo<int>(integer64Of(text)); }

std::optional<int> ReplyValues::exactIntegerOf(std::string_view text) {
    if (!text.empty() && text.front() == '+') return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must have used up the whole text: "1.5" stops at the point and is refused, and
    // "3000000000" is refused through ec as out of range.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int ReplyValues::integer(const engine::Dictionary* dict, std::string_view key) {
    return integerOf(valueOf(dict, key)->getString());
}

// Out-of-range values move to the nearer bound: with 0..100, "-5" gives 0 and "250" gives 100. A
// missing field reads 0 first, so with min 1 it gives 1. min must not exceed max.
int ReplyValues::integerIn(const engine::Dictionary* dict, std::string_view key, int min, int max) {
    const int v = integer(dict, key);
    return v < min ? min : v > max ? max : v;
}

int ReplyValues::integerWithin(const engine::Dictionary* dict, std::string_view key, int min, int max, int fallback) {
    // Read at 64 bits so the range test sees the real number. Clamped to int first, 3000000000
    // would become 2147483647 and pass when max is that value.
    const std::int64_t v = integer64Of(valueOf(dict, key)->getString());
    if (v >= min && v <= max) return static_cast<int>(v);
    if (!has(dict, key)) return fallback;
    engine::log(engine::LogLevel::Warn, "reply field \"%.*s\" = %lld lies outside %d..%d; refused, %d kept",
                static_cast<int>(key.size()), key.data(), static_cast<long long>(v), min, max, fallback);
    return fallback;
}

int ReplyValues::truncatedDecimal(const engine::Dictionary* dict, std::string_view key) {
    return truncated(valueOf(dict, key)->doubleValue());
}

int ReplyValues::truncated(double value) { return truncateTo<int>(value); }

std::int64_t ReplyValues::seconds(const engine::Dictionary* dict, std::string_view key) {
    return integer64Of(valueOf(dict, key)->getString());
}

std::int64_t ReplyValues::decimalSeconds(const engine::Dictionary* dict, std::string_view key) {
    return truncateTo<std::int64_t>(valueOf(dict, key)->doubleValue());
}

std::optional<int> ReplyValues::exactInteger(const engine::Dictionary* dict, std::string_view key) {
    if (!dict) return std::nullopt;
    const auto* value = dynamic_cast<const engine::String*>(dict->objectForKey(key));
    if (!value) return std::nullopt;
    return exactIntegerOf(value->getString());
}

int ReplyValues::sum(int total, long long change) {
    // Both fit in 64 bits with room to spare for the int range, so the wide sum itself cannot overflow
    // unless change is near the 64-bit limits; those saturate first.
    const long long limit = std::numeric_limits<long long>::max() / 2;
    // The limit is about 4.6e18, so adding any int total stays within 64 bits. sum(2147483000,
    // 1000) then makes 2147484000, which clamps to 2147483647.
    if (change > limit) change = limit;
    if (change < -limit) change = -limit;
    return clampTo<int>(static_cast<long long>(total) + change);
}

std::int64_t ReplyValues::sum64(std::int64_t total, std::int64_t change) {
    std::int64_t out = 0;
    if (!__builtin_add_overflow(total, change, &out)) return out;
    // An addition overflows only when both operands have the same sign, so the sign of change
    // tells which end was passed.
    return change > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t ReplyValues::difference64(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    // A subtraction overflows only when the signs differ: a negative b pushes the result up past
    // the maximum, a positive b down past the minimum.
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

int ReplyValues::difference(std::int64_t a, std::int64_t b) { return clampTo<int>(difference64(a, b)); }

// One factor is widened before multiplying, so 100000 * 100000 is computed as 10000000000 and then
// clamped to 2147483647.
int ReplyValues::product(int a, int b) { return clampTo<int>(static_cast<long long>(a) * b); }

bool ReplyValues::has(const engine::Dictionary* dict, std::string_view key) {
    return dict && dict->objectForKey(key) != nullptr;
}

engine::Dictionary* ReplyValues::dictAt(const engine::Dictionary* dict, std::string_view key) {
    return dict ? dynamic_cast<engine::Dictionary*>(dict->objectForKey(key)) : nullptr;
}

engine::Array* ReplyValues::arrayAt(const engine::Dictionary* dict, std::string_view key) {
    return dict ? dynamic_cast<engine::Array*>(dict->objectForKey(key)) : nullptr;
}

// key is converted to a string_view by measuring it up to its terminating zero, so it must not be
// null.
const engine::Dictionary* ReplyValues::dictIn(const engine::Dictionary* dict, const char* key) {
    return dictAt(dict, key);
}

const engine::Array* ReplyValues::arrayIn(const engine::Dictionary* dict, const char* key) {
    return arrayAt(dict, key);
}

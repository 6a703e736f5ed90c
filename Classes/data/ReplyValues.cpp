// Text, integer, presence and typed-object reads of reply dictionaries.
#include "data/ReplyValues.h"

#include <cmath>
#include <limits>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"

namespace {

// Turns a null dictionary into the shared empty string, so the readers below can call through the
// result without a test of their own.
const engine::String* valueOf(const engine::Dictionary* dict, std::string_view key) {
    return dict ? dict->valueForKey(key) : engine::emptyString();
}

}  // namespace

// Hands out a reference and not a copy; a caller that needs the text for longer than the reply
// lives must copy it.
const std::string& ReplyValues::text(const engine::Dictionary* dict, std::string_view key) {
    return valueOf(dict, key)->getString();
}

int ReplyValues::integer(const engine::Dictionary* dict, std::string_view key) {
    return valueOf(dict, key)->intValue();
}

int ReplyValues::truncatedDecimal(const engine::Dictionary* dict, std::string_view key) {
    double v = valueOf(dict, key)->doubleValue();
    // NaN compares false with both limits below and would reach the cast, where its conversion to
    // int is undefined.
    if (std::isnan(v)) return 0;
    // Clamped before the conversion: an out-of-range double to int is undefined.
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    // The cast drops the fraction toward zero: 2.7 gives 2 and -2.7 gives -2.
    return static_cast<int>(v);
}

bool ReplyValues::has(const engine::Dictionary* dict, std::string_view key) {
    // Tests presence and not content: a key holding "0" or an empty text counts as present, which
    // tells it apart from a missing key that integer() also reads as 0.
    return dict && dict->objectForKey(key) != nullptr;
}

// The cast yields null both for a missing key and for an object of another kind, so one null test
// by the caller covers both.
engine::Dictionary* ReplyValues::dictAt(const engine::Dictionary* dict, std::string_view key) {
    return dict ? dynamic_cast<engine::Dictionary*>(dict->objectForKey(key)) : nullptr;
}

engine::Array* ReplyValues::arrayAt(const engine::Dictionary* dict, std::string_view key) {
    return dict ? dynamic_cast<engine::Array*>(dict->objectForKey(key)) : nullptr;
}

const engine::Dictionary* ReplyValues::dictIn(const engine::Dictionary* dict, const char* key) {
    return dictAt(dict, key);
}

const engine::Array* ReplyValues::arrayIn(const engine::Dictionary* dict, const char* key) {
    return arrayAt(dict, key);
}

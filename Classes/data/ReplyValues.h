// Reads the text values of reply and configuration dictionaries the one way every record does.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Array;
class Dictionary;
}

// Integers take the leading decimal integer of the text; a missing key, a key that holds no text and a
// null dictionary all read as the empty text and 0.
class ReplyValues {
public:
    static const std::string& text(const engine::Dictionary* dict, std::string_view key);
    static int integer(const engine::Dictionary* dict, std::string_view key);
    // The text read as a decimal number (fraction and exponent allowed) and truncated toward zero;
    // values beyond the int range are clamped.
    static int truncatedDecimal(const engine::Dictionary* dict, std::string_view key);
    // Whether the key holds any object.
    static bool has(const engine::Dictionary* dict, std::string_view key);

    // The object under the key when it is of that kind; null for a missing key, another kind or a null
    // dictionary. The "At" forms hand out the object for changing, the "In" forms only for reading.
    static engine::Dictionary* dictAt(const engine::Dictionary* dict, std::string_view key);
    static engine::Array* arrayAt(const engine::Dictionary* dict, std::string_view key);
    static const engine::Dictionary* dictIn(const engine::Dictionary* dict, const char* key);
    static const engine::Array* arrayIn(const engine::Dictionary* dict, const char* key);
};

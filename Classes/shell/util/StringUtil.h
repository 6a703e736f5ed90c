// Small text helpers: prefixes, equality, joining and number formatting.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class String;
}

class StringUtil : public engine::Ref {
public:
    StringUtil() = delete;

    // An empty prefix matches; a prefix longer than the text does not.
    static bool startsWith(std::string_view text, std::string_view prefix);
    static engine::String* intToCCString(int value);
    // Compares as zero-terminated texts; a null text counts as empty.
    static bool isEqual(const char* a, const char* b);
    // A new autoreleased string object "%s%d".
    static engine::String* str_connect_int(std::string_view text, int value);
    static std::string str_connect_str(std::string_view a, std::string_view b);
    // "%.2f" of the value.
    static std::string floatToString(float value);
};

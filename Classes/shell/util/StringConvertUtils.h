// Text and number conversions, splitting, tokenising and bounded replacing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Array;
class String;
}  // namespace engine

class StringConvertUtils : public engine::Ref {
public:
    StringConvertUtils() = delete;

    // The object's integer value; 0 for none.
    static int CCString2Int(const engine::String* value);
    static std::string int2String(int value);
    // Leading decimal integer after blanks and a sign, as atoi reads it, but clamped to the int range.
    static int string2Int(const std::string& text);
    static engine::String* int2CCString(int value);

    // Non-empty pieces between whole-text occurrences of the delimiter, as autoreleased string objects.
    static engine::Array* split(const std::string& text, const std::string& delimiter);
    // Pieces between any of the delimiter characters; empty middle pieces are kept, an empty last
    // piece becomes the default text (or is dropped with skipEmpty).
    static std::vector<std::string> tokenize(const std::string& text, const std::string& delimiters, bool skipEmpty,
                                             const std::string& defaultText);
    // Replaces the first occurrence, searching from the start each time, at most kMaxReplacements times.
    static std::string& replace_all(std::string& text, const std::string& search, const std::string& replacement);

    static constexpr int kMaxReplacements = 31;
};

// Reading property values of layout files: each reader returns false for a value of the wrong shape.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/core/Geometry.h"

namespace engine::layoutvalues {

using Json = nlohmann::ordered_json;

// A finite number.
bool readNumber(const Json& v, float& out);
// A whole number (a float with a fraction is refused).
bool readInt(const Json& v, int& out);
bool readBool(const Json& v, bool& out);
// A non-empty string.
bool readText(const Json& v, std::string& out);
// Any string, empty included (label texts).
bool readString(const Json& v, std::string& out);
// [x, y]
bool readPoint(const Json& v, Point& out);
// [width, height], neither negative.
bool readSize(const Json& v, Size& out);
// [x, y, width, height], sizes not negative.
bool readRect(const Json& v, Rect& out);
// 0..255, clamped.
bool readByte(const Json& v, unsigned char& out);
// [r, g, b], each 0..255 clamped.
bool readColor3(const Json& v, Color3B& out);
// [r, g, b, a], each 0..255 clamped.
bool readColor4(const Json& v, Color4B& out);

// One of the named choices.
template <class E>
bool readChoice(const Json& v, std::initializer_list<std::pair<const char*, E>> choices, E& out) {
    if (!v.is_string()) return false;
    const std::string& text = v.get_ref<const std::string&>();
    for (const auto& [name, value] : choices) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

}  // namespace engine::layoutvalues

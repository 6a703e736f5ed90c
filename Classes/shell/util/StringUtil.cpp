// Small text helpers: prefixes, equality, joining and number formatting.
#include "shell/util/StringUtil.h"

#include <cstdio>
#include <cstring>

#include "engine/core/String.h"

bool StringUtil::startsWith(std::string_view text, std::string_view prefix) {
    return prefix.size() <= text.size() && text.compare(0, prefix.size(), prefix) == 0;
}

engine::String* StringUtil::intToCCString(int value) { return engine::String::createWithFormat("%d", value); }

bool StringUtil::isEqual(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : "") == 0; }

engine::String* StringUtil::str_connect_int(std::string_view text, int value) {
    // The text is an argument, never part of a format.
    return engine::String::create(std::string(text) + std::to_string(value));
}

std::string StringUtil::str_connect_str(std::string_view a, std::string_view b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined.append(a).append(b);
    return joined;
}

std::string StringUtil::floatToString(float value) {
    // The widest float ("-" and 39 digits before ".00") fits easily.
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

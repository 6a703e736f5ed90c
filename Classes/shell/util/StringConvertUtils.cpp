// Text and number conversions, splitting, tokenising and bounded replacing.
#include "shell/util/StringConvertUtils.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "engine/core/Array.h"
#include "engine/core/String.h"

int StringConvertUtils::CCString2Int(const engine::String* value) { return value ? value->intValue() : 0; }

std::string StringConvertUtils::int2String(int value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

int StringConvertUtils::string2Int(const std::string& text) {
    // atoi leaves overflow undefined; strtoll saturates and we clamp the rest.
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

engine::String* StringConvertUtils::int2CCString(int value) { return engine::String::createWithFormat("%d", value); }

engine::Array* StringConvertUtils::split(const std::string& text, const std::string& delimiter) {
    engine::Array* pieces = engine::Array::create();
    if (delimiter.empty()) {
        // An empty delimiter would match at every position without moving on: the text is one piece.
        if (!text.empty()) pieces->addObject(engine::String::create(text));
        return pieces;
    }
    const std::string joined = text + delimiter;
    std::size_t start = 0;
    for (std::size_t at = joined.find(delimiter); at != std::string::npos; at = joined.find(delimiter, start)) {
        if (at > start) pieces->addObject(engine::String::create(std::string_view(joined).substr(start, at - start)));
        start = at + delimiter.size();
    }
    return pieces;
}

std::vector<std::string> StringConvertUtils::tokenize(const std::string& text, const std::string& delimiters,
                                                      bool skipEmpty, const std::string& defaultText) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find_first_of(delimiters); at != std::string::npos;
         at = text.find_first_of(delimiters, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    std::string last = text.substr(start);
    if (!last.empty()) pieces.push_back(std::move(last));
    else if (!skipEmpty) pieces.push_back(defaultText);
    return pieces;
}

std::string& StringConvertUtils::replace_all(std::string& text, const std::string& search,
                                             const std::string& replacement) {
    // An empty search text would "match" before the first byte each time and only prepend.
    if (search.empty()) return text;
    for (int i = 0; i < kMaxReplacements; ++i) {
        std::size_t at = text.find(search);
        if (at == std::string::npos) break;
        text.replace(at, search.size(), replacement);
    }
    return text;
}

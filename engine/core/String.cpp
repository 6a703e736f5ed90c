// Text object conversions.
#include "engine/core/String.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine {

// Builds autoreleased text objects and reads numbers back out of them. A caller that keeps a
// factory's result beyond the current autorelease pool has to retain it. The integer conversions
// all start from longValue and differ in how they narrow its result, while the others parse or
// compare the stored text directly.
String* String::create(std::string_view text) {
    auto* s = new String(std::string(text));
    s->autorelease();
    return s;
}

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // This pass only measures. It uses up its va_list, so it gets the copy and the original is
    // left for the writing pass. A negative count (a formatting error) gives empty text.
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<std::size_t>(n));
    }
    va_end(args);
    auto* s = new String(std::move(text));
    s->autorelease();
    return s;
}

String* String::createWithData(const unsigned char* data, std::size_t length) {
    return create(std::string_view(reinterpret_cast<const char*>(data), length));
}

long long String::longValue() const {
    // strtoll stops at the first non-digit, which is the "leading integer" rule; overflow saturates.
    return std::strtoll(m_string.c_str(), nullptr, 10);
}

// Clamps instead of wrapping: "3000000000" gives 2147483647.
int String::intValue() const {
    long long v = longValue();
    if (v > 2147483647LL) return 2147483647;
    if (v < -2147483648LL) return -2147483647 - 1;
    return static_cast<int>(v);
}

// Keeps the low bits instead of clamping, so "-1" gives 4294967295.
unsigned int String::uintValue() const { return static_cast<unsigned int>(longValue()); }

float String::floatValue() const { return std::strtof(m_string.c_str(), nullptr); }

double String::doubleValue() const { return std::strtod(m_string.c_str(), nullptr); }

bool String::boolValue() const { return !(m_string.empty() || m_string == "0" || m_string == "false"); }

bool String::isEqual(const Ref* other) const {
    const auto* s = dynamic_cast<const String*>(other);
    return s && s->m_string == m_string;
}

const String* emptyString() {
    static String* empty = new String();
    return empty;
}

}  // namespace engine

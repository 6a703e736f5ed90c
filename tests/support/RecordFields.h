// Table checks of record fields: each row names a field, shows its value as text and gives the expected text.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

struct Field {
    const char* name;
    std::string actual;
    std::string expected;
};

template <class T>
std::string show(const T& value) {
    std::ostringstream out;
    out << std::boolalpha << value;
    return out.str();
}

// The numbers with a comma between them (0, 0, 12 gives "0,0,12"), so that no two lists of different
// numbers read alike.
inline std::string joined(std::initializer_list<long long> numbers) {
    std::string text;
    for (long long n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

// That many zeros as joined writes them.
inline std::string joinedZeros(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += i ? ",0" : "0";
    return text;
}

template <std::size_t N>
void expectFields(const Field (&fields)[N]) {
    for (const Field& f : fields) EXPECT_EQ(f.actual, f.expected) << f.name;
}

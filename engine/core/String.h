// Immutable-by-convention text object with the numeric conversions replies and settings use.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/DocumentArena.h"
#include "engine/core/Ref.h"

namespace engine {

class String : public Ref {
public:
    // Parsed documents share block storage (see DocumentArena); other objects come from the heap.
    static void* operator new(std::size_t size) { return DocumentArena::allocate(size); }
    static void operator delete(void* object) noexcept { DocumentArena::deallocate(object); }

    String() : Ref(Kind::Text) {}
    explicit String(std::string text) : Ref(Kind::Text), m_string(std::move(text)) {}

    static String* create(std::string_view text);
    // Format strings come from our own code only.
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static String* createWithData(const unsigned char* data, std::size_t length);

    const char* getCString() const { return m_string.c_str(); }
    const std::string& getString() const { return m_string; }
    void setString(std::string text) { m_string = std::move(text); }
    std::size_t length() const { return m_string.size(); }
    bool empty() const { return m_string.empty(); }

    // The leading decimal integer after optional blanks and sign; 0 when there is none.
    int intValue() const;
    unsigned int uintValue() const;
    long long longValue() const;
    float floatValue() const;
    double doubleValue() const;
    // False for "", "0" and "false"; true otherwise.
    bool boolValue() const;

    int compare(std::string_view other) const { return m_string.compare(other); }
    bool isEqual(const Ref* other) const;

    std::string m_string;
};

// Shared empty text for lookups that find nothing; never released.
const String* emptyString();

}  // namespace engine

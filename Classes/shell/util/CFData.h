// A received party frame handed to the main thread: its header text and its byte body, both copied.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

class CFData : public engine::Ref {
public:
    // Copies both parts; a null part counts as empty whatever length is given, and the name ends at
    // its first zero byte even when the given length runs further.
    CFData(const char* name, unsigned int nameLength, const unsigned char* data, unsigned long dataLength);

    static CFData* createWithData(const char* name, unsigned int nameLength, const unsigned char* data,
                                  unsigned long dataLength);

    // Zero-terminated copy of the name part.
    const char* getName() const { return m_name.c_str(); }
    unsigned int getNameLength() const { return m_nameLength; }
    const unsigned char* getData() const { return m_data.data(); }
    unsigned long getDataLength() const { return m_dataLength; }

private:
    std::string m_name;
    std::vector<unsigned char> m_data;
    unsigned long m_dataLength = 0;
    unsigned int m_nameLength = 0;
};

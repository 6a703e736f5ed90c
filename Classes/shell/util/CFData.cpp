// A received party frame handed to the main thread: its header text and its byte body, both copied.
#include "shell/util/CFData.h"

#include <cstring>

CFData::CFData(const char* name, unsigned int nameLength, const unsigned char* data, unsigned long dataLength)
    : m_name(name ? std::string(name, strnlen(name, nameLength)) : std::string()),
      m_data(data ? std::vector<unsigned char>(data, data + dataLength) : std::vector<unsigned char>()),
      m_dataLength(data ? dataLength : 0),
      m_nameLength(static_cast<unsigned int>(m_name.size())) {}

CFData* CFData::createWithData(const char* name, unsigned int nameLength, const unsigned char* data,
                               unsigned long dataLength) {
    auto* record = new CFData(name, nameLength, data, dataLength);
    record->autorelease();
    return record;
}

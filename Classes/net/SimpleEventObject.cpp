// One event a worker thread hands to the main thread: a type, up to 512 copied bytes and two numbers.
#include "net/SimpleEventObject.h"

#include <cstring>

SimpleEventObject::SimpleEventObject(int type, const void* data, int dataSize, int intValue, float floatValue)
    : m_type(type), m_intValue(intValue), m_floatValue(floatValue) {
    if (data && dataSize > 0 && dataSize <= SIMPLE_EVENT_OBJECT_DATA_LENGTH) {
        std::memcpy(m_data, data, static_cast<std::size_t>(dataSize));
        m_dataSize = dataSize;
    }
}

// One event a worker thread hands to the main thread: a type, up to 512 copied bytes and two numbers.
#pragma once

#define SIMPLE_EVENT_OBJECT_DATA_LENGTH 512

class SimpleEventObject {
public:
    // Copies dataSize bytes; the pump has checked that they fit.
    SimpleEventObject(int type, const void* data, int dataSize, int intValue, float floatValue);
    virtual ~SimpleEventObject() = default;

    int get_type() const { return m_type; }
    const unsigned char* get_data() const { return m_data; }
    int get_data_size() const { return m_dataSize; }
    int get_int_value() const { return m_intValue; }
    float get_float_value() const { return m_floatValue; }

private:
    int m_type;
    unsigned char m_data[SIMPLE_EVENT_OBJECT_DATA_LENGTH] = {};
    int m_dataSize = 0;
    int m_intValue;
    float m_floatValue;
};

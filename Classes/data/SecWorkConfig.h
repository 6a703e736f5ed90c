// One secretary work, a row of the "secWork" table.
#pragma once

#include <string>

#include "data/ConfigRecord.h"

namespace engine {
class Dictionary;
}

class SecWorkConfig : public ConfigRecord {
public:
    SecWorkConfig() = default;

    // A new row holding one reference for the caller.
    static SecWorkConfig* create(const ConfigRow& row);

    std::string work;  // "work": the work id, the table's key
    int coins = 0;     // "coins": decimal number truncated toward zero
    int time = 0;      // "time": decimal number truncated toward zero
    int min = 0;       // "min": decimal number truncated toward zero
    int max = 0;       // "max": decimal number truncated toward zero
    int unlock = 0;    // "unlock"
};

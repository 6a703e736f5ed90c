// One staff level, a row of the "employee" table.
#pragma once

#include "data/ConfigRecord.h"

namespace engine {
class Dictionary;
}

class EmployeeConfig : public ConfigRecord {
public:
    EmployeeConfig() = default;

    // A new row holding one reference for the caller.
    static EmployeeConfig* create(const ConfigRow& row);

    int level = 0;   // "level": staff level, the table's key
    int degree = 0;  // "degree"
};

// One secretary level, a row of the "secretary" table.
#pragma once

#include <string>

#include "data/ConfigRecord.h"

namespace engine {
class Dictionary;
}

class SecretaryConfig : public ConfigRecord {
public:
    SecretaryConfig() = default;

    // A new row holding one reference for the caller.
    static SecretaryConfig* create(const ConfigRow& row);

    int level = 0;      // "level": the table's key
    std::string skin;   // "skin"
    int exp = 0;        // "exp": a decimal number truncated toward zero
    float degree = 0;   // "degree"
    float secAdd = 0;   // "secAdd"
    float secFlow = 0;  // "secFlow"
};

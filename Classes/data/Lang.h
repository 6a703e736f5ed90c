// The display texts of one code, a row of the "lang" table.
#pragma once

#include <string>

#include "data/ConfigRecord.h"

namespace engine {
class Dictionary;
}

class Lang : public ConfigRecord {
public:
    Lang() = default;

    // A new row holding one reference for the caller.
    static Lang* create(const ConfigRow& row);

    std::string code;  // "code": the language table's key
    std::string name;  // "name": display name
    std::string desc;  // "desc": description
};

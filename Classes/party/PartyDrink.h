// A drink offered in a party, made from a party configuration row.
#pragma once

#include <string>

#include "engine/core/Ref.h"

class PartyConfig;

class PartyDrink : public engine::Ref {
public:
    PartyDrink() = default;

    // A new record from a party row, owned by the caller (not autoreleased): id is the row's code read
    // as an integer, icon the row's icon, code and price the "code" and "num" of the first entry of
    // its pay list; the name is left for the caller.
    static PartyDrink* create(const PartyConfig* row);

    int id = 0;        // the row's code read as an integer
    std::string code;  // "code" of the first entry of the row's pay list
    std::string name;  // the language-table name of code, set by the configuration service
    int price = 0;     // "num" of the first entry of the row's pay list
    std::string icon;  // the row's icon
};

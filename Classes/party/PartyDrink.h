// A drink offered in a party, made from a party configuration row.
#pragma once

#include <string>

#include "engine/Ref.h"

class PartyDrink : public engine::Ref {
public:
    PartyDrink() = default;

    int id = 0;          // the row's code read as an integer
    std::string code;    // "code" of the first entry of the row's pay list
    std::string name;    // the language-table name of code, set by the configuration service
    int price = 0;       // "num" of the first entry of the row's pay list
    std::string icon;    // the row's icon
};

// One drink at one level, a row of the "drinks" table.
#pragma once

#include <string>

#include "data/ConfigRecord.h"

namespace engine {
class Dictionary;
}

class DrinkCf : public ConfigRecord {
public:
    DrinkCf() = default;
    DrinkCf(const DrinkCf&) = default;
    DrinkCf& operator=(const DrinkCf&) = default;

    // A new row holding one reference for the caller.
    static DrinkCf* create(const ConfigRow& row);

    std::string code;   // "code": drink code, first half of the drink table's key
    std::string icon;   // "icon": icon picture name
    int rank = 0;       // "rank": first half of the capacity and level keys
    int level = 0;      // "level": the drink level of this row
    int unlock = 0;     // "unlock": VIP level (type 1) or player level (other types but 0) that unlocks it
    int buyPrice = 0;   // "buyPrice": price of one purchase
    int sellPrice = 0;  // "sellPrice": sale price
    int sellTime = 0;   // "sellTime"
    int specNum = 0;    // "specNum": special items needed to reach this level
    int type = 0;       // "type": 0 never unlocks, 1 by VIP level, other values by player level
    std::string spec;   // "spec": code of the special item the level-up needs
};

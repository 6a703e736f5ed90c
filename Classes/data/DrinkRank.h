// One capacity step of a drink rank, a row of the "drinkRank" table.
#pragma once

#include "data/ConfigRecord.h"

namespace engine {
class Dictionary;
}

class DrinkRank : public ConfigRecord {
public:
    DrinkRank() = default;
    DrinkRank(const DrinkRank&) = default;
    DrinkRank& operator=(const DrinkRank&) = default;

    // A new row holding one reference for the caller.
    static DrinkRank* create(const ConfigRow& row);

    int rank = 0;   // "rank": the drink rank
    int cups = 0;   // "cups": the drink's capacity at this step
    int level = 0;  // "level": the capacity level
    int coins = 0;  // "coins": the step's coin value
    int cd = 0;     // "cd": seconds the upgrade to this step takes
    int cash = 0;   // "cash": the step's gold value
};

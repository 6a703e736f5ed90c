// The coins and items of one level of a drink rank, a row of the "drinkConfig" table.
#pragma once

#include "data/ConfigRecord.h"
#include "engine/core/Array.h"

namespace engine {
class Dictionary;
}

class DrinkConfig : public ConfigRecord {
public:
    DrinkConfig();
    DrinkConfig(const DrinkConfig&) = default;
    // A copy shares the item list.
    DrinkConfig& operator=(const DrinkConfig&) = default;

    // A new row holding one reference for the caller: rank, level and coins. The configuration reader
    // fills the items, since each needs the item table's row of its code.
    static DrinkConfig* create(const ConfigRow& row);

    int rank = 0;                         // "rank": drink rank
    int level = 0;                        // "level": drink level
    int coins = 0;                        // "coins": coins of the level, a decimal number truncated toward zero
    engine::RefPtr<engine::Array> items;  // "item": owned-item records of the level, never null
};

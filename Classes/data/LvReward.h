// The reward for reaching a player level, a row of the "lvReward" table.
#pragma once

#include <string>

#include "data/ConfigRecord.h"

namespace engine {
class Dictionary;
}

class LvReward : public ConfigRecord {
public:
    LvReward() = default;

    // A new row holding one reference for the caller.
    static LvReward* create(const ConfigRow& row);

    int lv = 0;          // "lv": player level, the table's key
    std::string reward;  // "reward": list text of reward entries, parsed by the player logic
};

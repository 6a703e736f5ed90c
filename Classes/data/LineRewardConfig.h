// One online-time reward, a row of the "lineReward" table.
#pragma once

#include <string>

#include "data/ConfigRecord.h"

namespace engine {
class Dictionary;
}

class LineRewardConfig : public ConfigRecord {
public:
    LineRewardConfig() = default;

    // A new row holding one reference for the caller.
    static LineRewardConfig* create(const ConfigRow& row);

    int index = 0;       // "index": the table's key
    int time = 0;        // "time"
    std::string reward;  // "reward"
};

// One size of club land, a row of the "land" table.
#pragma once

#include "data/ConfigRecord.h"

namespace engine {
class Dictionary;
}

class LandConfig : public ConfigRecord {
public:
    LandConfig() = default;

    // A new row holding one reference for the caller.
    static LandConfig* create(const ConfigRow& row);

    int col = 0;    // "col": one dimension of the land in tiles
    int row = 0;    // "row": the other dimension
    int coins = 0;  // "coins": price of enlarging to this size, a decimal number truncated toward zero
    int flow = 0;   // "flow"
};

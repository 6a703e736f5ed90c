// One star card quality rank, a row of the "cardRankConfig" table.
#pragma once

#include "data/ConfigRecord.h"
#include "engine/core/Array.h"

namespace engine {
class Dictionary;
}

class StarCardRankConfig : public ConfigRecord {
public:
    StarCardRankConfig();

    // A new row holding one reference for the caller.
    static StarCardRankConfig* create(const ConfigRow& row);

    int rank = 0;                               // "rank": the table's key
    int starlight = 0;                          // "starlight"
    engine::RefPtr<engine::Array> resolveItem;  // "resolveItem" parsed, never null
    engine::RefPtr<engine::Array> item;         // "item" parsed, never null
    int coins = 0;                              // "coins"
};

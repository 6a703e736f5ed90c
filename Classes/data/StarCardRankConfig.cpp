// Reading of a "cardRankConfig" row.
#include "data/StarCardRankConfig.h"

// Gives both lists an array from newList at construction, so they can be used even before create
// replaces them with the lists parsed from the row.
StarCardRankConfig::StarCardRankConfig() : resolveItem(newList()), item(newList()) {}

StarCardRankConfig* StarCardRankConfig::create(const ConfigRow& row) {
    auto* r = new StarCardRankConfig();
    r->rank = intOf(row, "rank");
    r->starlight = intOf(row, "starlight");
    r->resolveItem = listOf(row, "resolveItem");
    r->item = listOf(row, "item");
    r->coins = intOf(row, "coins");
    return r;
}

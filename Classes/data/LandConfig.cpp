// Reading of a "land" row.
#include "data/LandConfig.h"

// Fills a new land record from a table row; only coins goes through decimalIntOf, because that
// column may hold decimals.
LandConfig* LandConfig::create(const ConfigRow& row) {
    auto* r = new LandConfig();
    r->col = intOf(row, "col");
    r->row = intOf(row, "row");
    r->coins = decimalIntOf(row, "coins");
    r->flow = intOf(row, "flow");
    return r;
}

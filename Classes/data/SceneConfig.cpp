// Reading of a "scene" row.
#include "data/SceneConfig.h"

// Copies one row into a new heap record, column by column, and passes its single reference to the
// caller.
SceneConfig* SceneConfig::create(const ConfigRow& row) {
    auto* r = new SceneConfig();
    r->level = intOf(row, "level");
    r->col = intOf(row, "col");
    r->row = intOf(row, "row");
    r->unlock = intOf(row, "unlock");
    r->degree = intOf(row, "degree");
    // The price may have a fraction, which is dropped: 12.7 is kept as 12.
    r->coins = decimalIntOf(row, "coins");
    r->x = intOf(row, "x");
    r->y = intOf(row, "y");
    r->add = intOf(row, "add");
    r->name = textOf(row, "name");
    return r;
}

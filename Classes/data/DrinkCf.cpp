// Reading of a "drinks" row.
#include "data/DrinkCf.h"

// Copies a row's columns by key into a newly allocated record, codes and names as text and the
// rest as integers, without checking one column against another.
DrinkCf* DrinkCf::create(const ConfigRow& row) {
    auto* r = new DrinkCf();
    r->code = textOf(row, "code");
    r->icon = textOf(row, "icon");
    r->rank = intOf(row, "rank");
    r->level = intOf(row, "level");
    r->unlock = intOf(row, "unlock");
    r->buyPrice = intOf(row, "buyPrice");
    r->sellPrice = intOf(row, "sellPrice");
    r->sellTime = intOf(row, "sellTime");
    r->specNum = intOf(row, "specNum");
    r->type = intOf(row, "type");
    r->spec = textOf(row, "spec");
    return r;
}

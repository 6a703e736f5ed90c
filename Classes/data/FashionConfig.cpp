// Reading of a "fashion" row.
#include "data/FashionConfig.h"

// Copies the row's columns into a new record; owned and discounted are no columns, so both start
// false until other code sets them.
FashionConfig* FashionConfig::create(const ConfigRow& row) {
    auto* r = new FashionConfig();
    r->code = textOf(row, "code");
    r->icon = textOf(row, "icon");
    r->charm = intOf(row, "charm");
    r->sex = intOf(row, "sex");
    r->cash = intOf(row, "cash");
    r->coins = intOf(row, "coins");
    r->card = intOf(row, "card");
    r->sale = intOf(row, "sale");
    r->vip = intOf(row, "vip");
    return r;
}

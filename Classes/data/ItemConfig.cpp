// Reading of an "item" row.
#include "data/ItemConfig.h"

// Copies a parsed table row into a new record, text cells through textOf and number cells through
// intOf, each under the column named like its field. The object is not autoreleased, so the caller
// must release it.
ItemConfig* ItemConfig::create(const ConfigRow& row) {
    auto* r = new ItemConfig();
    r->code = textOf(row, "code");
    r->skin = textOf(row, "skin");
    r->icon = textOf(row, "icon");
    r->buytype = intOf(row, "buytype");
    r->price = intOf(row, "price");
    r->sellprice = intOf(row, "sellprice");
    r->type = intOf(row, "type");
    r->sale = intOf(row, "sale");
    r->used = intOf(row, "used");
    r->card = intOf(row, "card");
    r->vip = intOf(row, "vip");
    r->hot = intOf(row, "hot");
    r->discount = intOf(row, "discount");
    r->commend = intOf(row, "commend");
    r->json = textOf(row, "json");
    r->box = intOf(row, "box");
    return r;
}

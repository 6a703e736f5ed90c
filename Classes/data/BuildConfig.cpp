// Reading of a "build" row and its seat points.
#include "data/BuildConfig.h"

#include "data/ActConfig.h"
#include "engine/core/Dictionary.h"

// Builds one furniture record from a table row: the plain fields are copied by name, then the
// "acts" entries become ActConfig seat points. The constructor gives acts an empty list, so create
// can append to it at once and readers can iterate it without a null test.
BuildConfig::BuildConfig() : acts(newList()) {}

// The discounted flag is not read from the row: it starts false and is set later by the shop
// listings.
BuildConfig* BuildConfig::create(const ConfigRow& row) {
    auto* r = new BuildConfig();
    r->code = textOf(row, "code");
    r->width = intOf(row, "width");
    r->height = intOf(row, "height");
    r->skincode = textOf(row, "skincode");
    r->icon = textOf(row, "icon");
    r->price = intOf(row, "price");
    r->sellPrice = intOf(row, "sellPrice");
    r->type = textOf(row, "type");
    r->degree = intOf(row, "degree");
    r->buytype = intOf(row, "buytype");
    r->sit = intOf(row, "sit");
    r->effect = textOf(row, "effect");
    r->pointNum = intOf(row, "pointNum");
    r->x1 = intOf(row, "x1");
    r->y1 = intOf(row, "y1");
    r->x2 = intOf(row, "x2");
    r->y2 = intOf(row, "y2");
    r->unlock = intOf(row, "unlock");
    r->rectWidth = intOf(row, "rectWidth");
    r->rectHeight = intOf(row, "rectHeight");
    r->rectOrgin = intOf(row, "rectOrgin");
    r->sale = intOf(row, "sale");
    engine::RefPtr<engine::Array> entries = listOf(row, "acts");
    for (engine::Ref* entry : *entries) {
        const auto* point = dynamic_cast<const engine::Dictionary*>(entry);
        if (!point) continue;  // an entry that is no object names no seat
        auto* act = new ActConfig();
        act->x = intOf(point, "x");
        act->y = intOf(point, "y");
        act->d = intOf(point, "d");
        r->acts->addObject(act);
        // The list keeps its own reference, so dropping the creation reference leaves it the
        // seat's only owner.
        act->release();
    }
    r->vip = intOf(row, "vip");
    r->luxury = intOf(row, "luxury");
    r->onwall = intOf(row, "onwall");
    return r;
}

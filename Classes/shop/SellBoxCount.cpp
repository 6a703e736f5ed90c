// What both generations of the sell box hold and do alike.
#include "shop/SellBoxCount.h"

#include "data/ConfigLogic.h"
#include "data/ItemLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"

// Keeps the item, its unit price and the chosen count for a sell box. Call bind first so that take
// finds a name label, then take to set the limit; add and reduce only move the count, so the box
// calls show afterwards with the sum it wants displayed.
MemberBindings SellBoxCount::bind(const Names& names, MemberBindings table) {
    table.add(names.name, name).add(names.count, count).add(names.total, total);
    return table;
}

void SellBoxCount::take(const ItemObj& item, int most) {
    code = item.code;
    // A limit of 1 or less leaves the count at 1, where add and reduce both return false.
    maximum = most;
    chosen = 1;
    price = item.config.sellprice;
    if (name) name->setString(ConfigLogic::create()->getLangByCode(code)->name);
}

bool SellBoxCount::add() {
    if (chosen >= maximum) return false;
    ++chosen;
    return true;
}

bool SellBoxCount::reduce() {
    if (chosen <= 1) return false;
    --chosen;
    return true;
}

void SellBoxCount::show(int n, long long sum) const {
    if (count) count->setString(std::to_string(n));
    if (total) total->setString(std::to_string(sum));
}

void SellBoxCount::sell(const std::string& code, int n) {
    // The reference keeps the string alive through the call.
    engine::RefPtr<engine::String> text(engine::String::create(code));
    ItemLogic::create()->sellItem(text.get(), n);
}

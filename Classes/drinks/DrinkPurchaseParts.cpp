// What the restock tip and the newer restock dialog hold and show alike.
#include "drinks/DrinkPurchaseParts.h"

#include <string>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

MemberBindings DrinkPurchaseParts::bind(const Names& names) {
    MemberBindings table;
    table.add(names.name, name).add(names.stock, stock).add(names.cost, cost).add(names.knob, knob);
    return table;
}

void DrinkPurchaseParts::showPurchase(int held, int capacity, const char* separator, int price) const {
    if (stock) stock->setString(std::to_string(held + amount) + separator + std::to_string(capacity));
    if (cost) cost->setString(std::to_string(static_cast<long long>(price) * amount));
}

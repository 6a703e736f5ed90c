// What the capacity-extension tip and the newer extension dialog hold alike.
#include "drinks/DrinkExtendParts.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {

// Ties the widgets shared by two windows to the layout names each window passes in, and finds the
// count label inside a requirement sign by this tag.
constexpr int kCountTag = 1;

}  // namespace

MemberBindings DrinkExtendParts::bind(const Names& names) {
    MemberBindings table;
    table.add(names.name, name)
        .add(names.stock, stock)
        .add(names.nextStock, nextStock)
        .add(names.time, time)
        .add(names.money, money)
        .add(names.card, card)
        .add(names.vip, vip)
        .add(names.start, start);
    return table;
}

// Null for a missing sign, and also when the tagged child is not a label.
engine::LabelTTF* DrinkExtendParts::countOf(engine::Sprite* sign) {
    return sign ? dynamic_cast<engine::LabelTTF*>(sign->getChildByTag(kCountTag)) : nullptr;
}

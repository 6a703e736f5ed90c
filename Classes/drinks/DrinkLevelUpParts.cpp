// What the level-up tip and the newer level-up dialog hold and do alike.
#include "drinks/DrinkLevelUpParts.h"

#include "drinks/DrinkRules.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"

// Ties the shared widgets to a window's layout names and keeps a running tally of materials.
// startTally() has to come before a new round of tally() calls, which all work on the same gold
// price and flag.
MemberBindings DrinkLevelUpParts::bind(const Names& names) {
    MemberBindings table;
    table.add(names.name, name)
        .add(names.coins, coins)
        .add(names.prices, prices)
        .add(names.materialsButton, materialsButton)
        .add(names.goldButton, goldButton);
    return table;
}

void DrinkLevelUpParts::startTally() {
    goldPrice = 0;
    allMaterials = true;
}

int DrinkLevelUpParts::tally(const ItemObj& material) {
    return DrinkRules::tallyMaterial(material, &goldPrice, &allMaterials);
}

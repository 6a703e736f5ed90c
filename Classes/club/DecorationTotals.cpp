// The six labels both decorate bars bind.
#include "club/DecorationTotals.h"

#include <string>

#include "engine/scene/LabelTTF.h"

// Ties the six labels to a layout's names and fills the three that show what the player holds; the
// change labels are left alone here.
MemberBindings DecorationTotals::bindings(const Names& names) {
    MemberBindings table;
    table.add(names.luxury, luxury)
        .add(names.coins, coins)
        .add(names.cash, cash)
        .add(names.luxuryChange, luxuryChange)
        .add(names.coinsChange, coinsChange)
        .add(names.cashChange, cashChange);
    return table;
}

// Coins and cash arrive as finished text, so their format is the caller's; luxury is written as
// plain digits.
void DecorationTotals::showHeld(const std::string& coinsText, const std::string& cashText, int luxuryAmount) {
    if (coins) coins->setString(coinsText);
    if (cash) cash->setString(cashText);
    if (luxury) luxury->setString(std::to_string(luxuryAmount));
}

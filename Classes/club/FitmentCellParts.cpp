// What both decoration shops' item cells work out alike.
#include "club/FitmentCellParts.h"

#include <cstdio>

#include "club/Door.h"
#include "club/GameMap.h"
#include "data/BuildConfig.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"

// Holds what the item cells of both decoration shops would otherwise repeat. A cell calls bindings
// with its own layout's names, and once the members are bound, showPrice fills them through
// fitmentMoneyPicture and fitmentPriceText. coveringInUse stands apart: it keeps no state and
// compares the row's skin with the live map and door found through the registry.
MemberBindings FitmentCellFace::bindings(const Names& names) {
    MemberBindings table;
    table.add(names.price, price)
        .add(names.icon, icon)
        .add(names.money, money)
        .add(names.lock, lock)
        .add(names.name, name);
    return table;
}

void FitmentCellFace::showPrice(const BuildConfig& row, int amount) {
    GlobalDrawing::changeSpriteWithPlist(fitmentMoneyPicture(row.buytype), money.get());
    GlobalDrawing::changeSpriteWithPlist(row.icon + ".png", icon.get());
    if (price) price->setString(fitmentPriceText(amount));
}

std::string fitmentPriceText(int price) {
    char text[32];
    // Integer division cuts the remainder: 9999 is written in full, while 10000 and 19999 both
    // read "1万".
    if (price >= 10000) std::snprintf(text, sizeof text, "%d万", price / 10000);
    else std::snprintf(text, sizeof text, "%d", price);
    return text;
}

const char* fitmentMoneyPicture(int buyType) { return buyType == 0 ? "img_Common_Cash.png" : "img_Common_Coins.png"; }

CoveringInUse coveringInUse(const BuildConfig& row) {
    GlobalRegistry* hub = GlobalRegistry::get();
    const std::string& skin = row.skincode;
    // The map is tested before its layer name is read, so without a map a wall row ends as None.
    if (row.type == BuildConfig::TYPE_WALL && hub->gameMap && skin == hub->gameMap->getWallLayerName())
        return CoveringInUse::Wall;
    if (row.type == BuildConfig::TYPE_FLOOR && hub->gameMap && skin == hub->gameMap->getFloorLayerName())
        return CoveringInUse::Floor;
    if (row.type == BuildConfig::TYPE_DOOR && hub->door && skin == hub->door->getSkin()) return CoveringInUse::Door;
    return CoveringInUse::None;
}

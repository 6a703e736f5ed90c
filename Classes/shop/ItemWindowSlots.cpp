// What the depot and the backpack window (its older and newer generation) give up alike when they go.
#include "shop/ItemWindowSlots.h"

#include "data/ItemLogic.h"
#include "data/PlayerLogic.h"
#include "shell/util/EngineUtility.h"

void ItemWindowSlots::leave(const RefreshItem* window) {
    if (ItemLogic* items = ItemLogic::existing(); items && items->getRefreshItems() == window)
        items->setRefreshItems(nullptr);
    if (PlayerLogic* player = PlayerLogic::existing(); player && player->getRefreshItem() == window)
        player->setRefreshItem(nullptr);
    EngineUtility::removeCacheForPng("ck_001");
    EngineUtility::removeCacheForPlist("ckbutton");
}

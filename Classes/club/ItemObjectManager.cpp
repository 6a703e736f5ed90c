// The decoration change tracker: the club's furniture as item nodes and the changes not yet saved.
#include "club/ItemObjectManager.h"

#include <limits>
#include <vector>

#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/GameScene.h"
#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "engine/core/Log.h"
#include "shell/hub/Global.h"

int ItemObjectManager::clientTempId = -1;

int ItemObjectManager::takeClientTempId() {
    if (clientTempId == Building::kUnsavedId) --clientTempId;
    const int id = clientTempId;
    // Far below any count of purchases in one run; wrapping would hand out positive ids.
    clientTempId = clientTempId == std::numeric_limits<int>::min() ? -1 : clientTempId - 1;
    return id;
}

ItemObjectManager::ItemObjectManager()
    : storageList(engine::Array::create()),
      serverStorageList(engine::Array::create()),
      changedSpecialBuilds(engine::Array::create()),
      newItems(engine::Array::create()),
      changedItems(engine::Array::create()) {
    Global::instance()->itemObjectManager = this;
    clientTempId = -1;
    requsetGetItemObjectInfoFromServer();
}

void ItemObjectManager::requsetGetItemObjectInfoFromServer() {
    BuildLogic::create()->load(std::to_string(Global::instance()->shownOwnerId));
}

ItemObjectManager::~ItemObjectManager() { Global::clearEntry(Global::instance()->itemObjectManager, this); }

void ItemObjectManager::recoverItemObject() {
    Global* hub = Global::instance();
    ItemObjectLayer* layer = hub->itemObjectLayer;
    if (!layer) return;
    // Storing takes each item off the layer: walk a copy, last child first.
    std::vector<engine::RefPtr<ItemObject>> items;
    for (ItemObject* item : layer->items()) items.emplace_back(item);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        ItemObject* item = it->get();
        if (item->id == Building::kUnsavedId || !item->isRecover()) continue;
        for (int i = static_cast<int>(hub->movedItems->count()) - 1; i >= 0; --i) {
            auto* misplaced = dynamic_cast<ItemObject*>(hub->movedItems->objectAtIndex(static_cast<unsigned int>(i)));
            if (misplaced && misplaced->code == item->code) {
                misplaced->inMisplacedList = false;
                hub->movedItems->removeObjectAtIndex(static_cast<unsigned int>(i));
            }
        }
        item->pack();
    }
}

void ItemObjectManager::recordChangedSpecialOldItemObject(Building* building) {
    if (!building) return;
    for (unsigned int i = 0; i < changedSpecialBuilds->count(); ++i) {
        auto* kept = static_cast<Building*>(changedSpecialBuilds->objectAtIndex(i));
        if (kept->id == building->id) {
            changedSpecialBuilds->replaceObjectAtIndex(i, building);
            return;
        }
    }
    changedSpecialBuilds->addObject(building);
}

void ItemObjectManager::recordChangedOldItemObject(ItemObject* item) {
    if (!item) return;
    for (unsigned int i = 0; i < changedItems->count(); ++i) {
        auto* kept = static_cast<ItemObject*>(changedItems->objectAtIndex(i));
        if (kept->id == item->id) {
            changedItems->replaceObjectAtIndex(i, item);
            return;
        }
    }
    changedItems->addObject(item);
}

void ItemObjectManager::forgetChanges() {
    newItems->removeAllObjects();
    changedItems->removeAllObjects();
    changedSpecialBuilds->removeAllObjects();
}

void ItemObjectManager::requsetAddOver() {
    newItems->removeAllObjects();
    if (changedItems->count() == 0 && changedSpecialBuilds->count() == 0) {
        requsetGetItemObjectInfoFromServer();
        return;
    }
    // Packing the changed items into "saveBuilds" waits for the decoration's confirm steps.
}

void ItemObjectManager::requsetSaveOver() {
    changedItems->removeAllObjects();
    changedSpecialBuilds->removeAllObjects();
    requsetGetItemObjectInfoFromServer();
}

void ItemObjectManager::requsetGetOver(engine::Array* builds) {
    Global* hub = Global::instance();
    if (hub->gameScene) hub->gameScene->forgetMarkers();
    ItemObjectLayer* layer = hub->itemObjectLayer;
    if (!layer) return;
    layer->removeAllChildrenWithCleanup(true);
    if (hub->gameMap) hub->gameMap->resetMapInfoWithItem();
    storageList->removeAllObjects();
    serverStorageList->removeAllObjects();
    int placed = 0;
    for (unsigned int i = 0; builds && i < builds->count(); ++i) {
        auto* b = dynamic_cast<Building*>(builds->objectAtIndex(i));
        if (!b) continue;
        if (b->pack != 0) {
            storageList->addObject(b);
            serverStorageList->addObject(b);
            continue;
        }
        ItemObject* item = ItemObject::create();
        item->initialize(b);
        ++placed;
    }
    engine::log(engine::LogLevel::Info, "item layer: %d items placed", placed);
    layer->delayAddRole();
}

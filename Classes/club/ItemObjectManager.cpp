// The decoration change tracker: the club's furniture as item nodes and the changes not yet saved.
#include "club/ItemObjectManager.h"

#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/GameScene.h"
#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "engine/core/Log.h"
#include "shell/hub/Global.h"

ItemObjectManager::ItemObjectManager()
    : storageList(engine::Array::create()), changedSpecialBuilds(engine::Array::create()) {
    Global::instance()->itemObjectManager = this;
    requsetGetItemObjectInfoFromServer();
}

void ItemObjectManager::requsetGetItemObjectInfoFromServer() {
    BuildLogic::create()->load(std::to_string(Global::instance()->shownOwnerId));
}

ItemObjectManager::~ItemObjectManager() { Global::clearEntry(Global::instance()->itemObjectManager, this); }

void ItemObjectManager::recoverItemObject() {
    // Waits for the decoration's item nodes.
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

void ItemObjectManager::requsetGetOver(engine::Array* builds) {
    Global* hub = Global::instance();
    if (hub->gameScene) hub->gameScene->forgetMarkers();
    ItemObjectLayer* layer = hub->itemObjectLayer;
    if (!layer) return;
    layer->removeAllChildrenWithCleanup(true);
    if (hub->gameMap) hub->gameMap->resetMapInfoWithItem();
    int placed = 0;
    for (unsigned int i = 0; builds && i < builds->count(); ++i) {
        auto* b = dynamic_cast<Building*>(builds->objectAtIndex(i));
        if (!b || b->pack != 0) continue;  // stored items stay in the depot lists
        ItemObject* item = ItemObject::create();
        item->initialize(b);
        ++placed;
    }
    engine::log(engine::LogLevel::Info, "item layer: %d items placed", placed);
    // Bringing the people back (delayAddRole) waits for the staff figures.
}

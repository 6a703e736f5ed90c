// The decoration change tracker: the club's furniture as item nodes and the changes not yet saved.
#include "club/ItemObjectManager.h"

#include "club/Building.h"
#include "club/GameScene.h"
#include "club/ItemObjectLayer.h"
#include "shell/hub/Global.h"

ItemObjectManager::ItemObjectManager()
    : storageList(engine::Array::create()), changedSpecialBuilds(engine::Array::create()) {
    Global::instance()->itemObjectManager = this;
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

void ItemObjectManager::requsetGetOver(engine::Array*) {
    Global* hub = Global::instance();
    if (hub->gameScene) hub->gameScene->forgetMarkers();
    if (hub->itemObjectLayer) hub->itemObjectLayer->removeAllChildrenWithCleanup(true);
}

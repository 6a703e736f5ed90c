// The decoration change tracker: the club's furniture as item nodes and the changes not yet saved.
#include "club/ItemObjectManager.h"

#include <limits>
#include <vector>

#include "club/Bar.h"
#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/ClubStage.h"
#include "club/Door.h"
#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/MapLogic.h"
#include "club/MapRoot.h"
#include "data/ConfigLogic.h"
#include "engine/core/Log.h"
#include "shell/hub/Global.h"

// Follows a decoration session from the first touched item to the rebuilt club. Purchases, changed
// items and changed coverings gather in three lists. Confirming prunes them, then sends purchases
// first and changes second, each step entered from the end of the one before. Cancelling throws
// them away and puts the storage flags back. Both ways end in a fresh read, whose result clears
// the item layer and builds its nodes again, so node pointers must not be kept across a save or a
// cancel.
int ItemObjectManager::clientTempId = -1;

// Hands out the current value and moves the counter on. After -9999 the counter stands at -10000,
// so the next call steps over it, returns -10001 and leaves -10002.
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
      changedItems(engine::Array::create()),
      loadQueue(engine::Array::create()) {
    Global* hub = Global::instance();
    hub->itemObjectManager = this;
    hub->decorationChanges = this;
    clientTempId = -1;
    requsetGetItemObjectInfoFromServer();
}

void ItemObjectManager::requsetGetItemObjectInfoFromServer() {
    BuildLogic::create()->load(std::to_string(Global::instance()->shownOwnerId));
}

ItemObjectManager::~ItemObjectManager() {
    Global* hub = Global::instance();
    Global::clearEntry(hub->itemObjectManager, this);
    Global::clearEntry<DecorationChanges>(hub->decorationChanges, this);
}

void ItemObjectManager::addNewItem(ItemObject* item) { newItems->addObject(item); }

void ItemObjectManager::addToStorage(Building* building) { storageList->addObject(building); }

// Packs items one by one and asks isRecover right before each pack, so the answer for an item can
// take account of those already packed. Purchases still carrying the unsaved id are passed over.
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
            // The match is by code, not by node: packing one item drops every misplaced entry of
            // the same code. Walking from the end keeps the indexes still to be visited valid
            // after a removal.
            if (misplaced && misplaced->code == item->code) {
                misplaced->inMisplacedList = false;
                hub->movedItems->removeObjectAtIndex(static_cast<unsigned int>(i));
            }
        }
        item->pack();
    }
}

// A record with a known id takes the old one's place in the list, so changing the same covering
// twice sends only its last record.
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

// Ids must be real server ids here. Purchases all share -10000 and would replace one another,
// which is why they are kept in newItems instead.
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

// Leaves the storage lists and the records' storage flags alone; a cancel has to put those back
// itself.
void ItemObjectManager::forgetChanges() {
    newItems->removeAllObjects();
    changedItems->removeAllObjects();
    changedSpecialBuilds->removeAllObjects();
    m_completionPending = false;
}

// There is room for one waiting box: a second call before the save ends overwrites the amounts of
// the first.
void ItemObjectManager::showCompletionWhenSaved(int luxury, int coins, int cash) {
    m_completionPending = true;
    m_completionLuxury = luxury;
    m_completionCoins = coins;
    m_completionCash = cash;
}

void ItemObjectManager::completeSave() {
    if (!m_completionPending) return;
    // Cleared before the box is shown, so a save that reaches this point twice shows it once.
    m_completionPending = false;
    Global::showMsgBoxByFitment(m_completionLuxury, m_completionCoins, m_completionCash);
}

namespace {

// The code prefixes for dance floors and sound must stay in step with the layer's
// getItemObjectCountByType, since isEffective compares an item chosen here with that count.
bool isEssential(const ItemObject* item) {
    const std::string& t = item->type;
    return (t == BuildConfig::TYPE_DANCE && item->code.starts_with("wc")) ||
           (t == BuildConfig::TYPE_SOUND && item->code.starts_with("dj")) || t == BuildConfig::TYPE_CHAIR ||
           t == BuildConfig::TYPE_BAR;
}

// The cast is unchecked, so the list may hold nothing but item nodes.
ItemObject* nodeAt(engine::Array* list, unsigned int i) { return static_cast<ItemObject*>(list->objectAtIndex(i)); }

// A record of the node as it stands: anchor tile (truncated), facing, storage and sale flags, code and row.
Building* recordOf(const ItemObject* item) {
    auto* b = new Building();
    // The record has no owner yet; the caller must put it in an array before the autorelease pool
    // is drained.
    b->autorelease();
    b->id = item->id;
    b->x = static_cast<int>(item->tile.x);
    b->y = static_cast<int>(item->tile.y);
    b->dire = item->dire;
    b->oldPack = item->oldPack;
    b->pack = item->packValue;
    b->del = item->del;
    b->code = item->code;
    // A code without a configuration row leaves the record's config at its default.
    if (const BuildConfig* row = ConfigLogic::create()->getBuildConfigByCode(item->code)) b->config = *row;
    return b;
}

}  // namespace

bool ItemObjectManager::isEffective() const {
    ItemObjectLayer* layer = Global::instance()->itemObjectLayer;
    if (!layer) return true;
    for (unsigned int i = 0; i < changedItems->count(); ++i) {
        const ItemObject* item = nodeAt(changedItems.get(), i);
        if (!isEssential(item)) continue;
        // A floating item with a server id still counts for the layer, so a count of 1 means it is
        // the last of its type. With one bar, floating, the save is refused; with a second bar
        // standing the count is 2 and it goes on.
        if (item->state == 0 && layer->getItemObjectCountByType(item->type) == 1) return false;
    }
    return true;
}

// Starts at most one request. Pruning comes before the choice, because an item dropped here may
// leave nothing to send.
void ItemObjectManager::changeItemObjectLogic() {
    if (!isEffective()) {
        cancelItemObjectLogic();
        return;
    }
    // Purchases left floating, sold or returned are not bought.
    for (int i = static_cast<int>(newItems->count()) - 1; i >= 0; --i) {
        const int state = nodeAt(newItems.get(), static_cast<unsigned int>(i))->state;
        if (state == 0 || state == 3) newItems->removeObjectAtIndex(static_cast<unsigned int>(i));
    }
    // A floating item taken out of storage goes back unchanged; any other floating item goes to storage.
    for (int i = static_cast<int>(changedItems->count()) - 1; i >= 0; --i) {
        ItemObject* item = nodeAt(changedItems.get(), static_cast<unsigned int>(i));
        if (item->state != 0) continue;
        // oldPack 1 marks an item that was in storage before this decoration, so leaving it
        // floating amounts to no change.
        if (item->oldPack == 1) {
            // Taking it out cleared the shared record's storage flag; unsent, the record must say stored
            // again or the rebuild would stand it on the floor.
            if (item->building) item->building->pack = 1;
            changedItems->removeObjectAtIndex(static_cast<unsigned int>(i));
        } else {
            // The item stays in changedItems, and recordOf copies this flag into the record that
            // is sent.
            item->packValue = 1;
        }
    }
    Global* hub = Global::instance();
    // Bought coverings are held by the map and the door, not in newItems, so they have to be asked
    // for separately or a purchase of wallpaper alone would never be sent.
    const bool newCoverings = (hub->gameMap && (hub->gameMap->getPendingWall() || hub->gameMap->getPendingFloor())) ||
                              (hub->door && hub->door->getPendingDoor());
    // Changed items are not lost when this branch is taken: requsetAddOver finds them and sends
    // them next.
    if (newItems->count() > 0 || newCoverings) {
        requsetAddNewItemObjectInfoToServer();
    } else if (changedItems->count() > 0 || changedSpecialBuilds->count() > 0) {
        requsetSaveOldItemObjectInfoToServer();
    } else {
        // No save reply will come, so the rebuild and the completion box are started from here.
        requsetGetItemObjectInfoFromServer();
        completeSave();
    }
}

// Undoes the storage flags by comparing the two storage lists. Say record 7 was stored when read,
// then 7 was taken out and 9 put in: 7 gets pack 1 again, and 9, missing from the server list,
// gets pack 0.
void ItemObjectManager::cancelItemObjectLogic() {
    forgetChanges();
    for (unsigned int i = 0; i < serverStorageList->count(); ++i)
        static_cast<Building*>(serverStorageList->objectAtIndex(i))->pack = 1;
    for (unsigned int i = 0; i < storageList->count(); ++i) {
        auto* stored = static_cast<Building*>(storageList->objectAtIndex(i));
        bool kept = false;
        for (unsigned int j = 0; j < serverStorageList->count() && !kept; ++j)
            kept = static_cast<Building*>(serverStorageList->objectAtIndex(j))->id == stored->id;
        if (!kept) stored->pack = 0;
    }
    // Emptied only after the comparison above, which needs it; the rebuild fills it again.
    storageList->removeAllObjects();
    requsetGetItemObjectInfoFromServer();
}

// Walks from the last purchase to the first, so the records come out in reverse order of buying. A
// null list yields no furniture, but pending coverings are still added.
engine::Array* ItemObjectManager::packagingDataWithAddNewItemObject(engine::Array* items) const {
    engine::Array* list = engine::Array::create();
    for (int i = items ? static_cast<int>(items->count()) - 1 : -1; i >= 0; --i) {
        auto* item = dynamic_cast<ItemObject*>(items->objectAtIndex(static_cast<unsigned int>(i)));
        if (!item) continue;
        Building* b = recordOf(item);
        // Whatever id and storage history the node carries, the record goes out as a new one.
        b->id = Building::kUnsavedId;
        b->oldPack = 0;
        // The key the purchase took from the one counter when it was bought (its stored copy has it too).
        if (item->clientId >= 0) item->clientId = takeClientTempId();
        // A key below zero is kept, so packaging the same purchase again sends the same key.
        b->tmpID = item->clientId;
        list->addObject(b);
    }
    Global* hub = Global::instance();
    if (GameMap* map = hub->gameMap) {
        if (Building* wall = map->getPendingWall()) list->addObject(wall);
        if (Building* floor = map->getPendingFloor()) list->addObject(floor);
    }
    if (hub->door)
        if (Building* door = hub->door->getPendingDoor()) list->addObject(door);
    return list;
}

// Unlike purchases, these records keep the server id and oldPack of their node. A null list gives
// an empty array.
engine::Array* ItemObjectManager::packagingDataWithChangedOldItemObject(engine::Array* items) const {
    engine::Array* list = engine::Array::create();
    for (int i = items ? static_cast<int>(items->count()) - 1 : -1; i >= 0; --i)
        if (auto* item = dynamic_cast<ItemObject*>(items->objectAtIndex(static_cast<unsigned int>(i))))
            list->addObject(recordOf(item));
    return list;
}

// Passes on the recorded objects themselves, not copies, so a later change to one shows in the
// packaged list too.
engine::Array* ItemObjectManager::packagingDataWithChangedOldSpeclaiItemObject(engine::Array* builds) const {
    engine::Array* list = engine::Array::create();
    for (int i = builds ? static_cast<int>(builds->count()) - 1 : -1; i >= 0; --i)
        list->addObject(builds->objectAtIndex(static_cast<unsigned int>(i)));
    return list;
}

void ItemObjectManager::requsetAddNewItemObjectInfoToServer() {
    BuildLogic::create()->addBuilds(packagingDataWithAddNewItemObject(newItems.get()));
}

void ItemObjectManager::requsetSaveOldItemObjectInfoToServer() {
    engine::Array* list = packagingDataWithChangedOldItemObject(changedItems.get());
    // Items and coverings travel in one request, so a single reply settles both lists.
    list->addObjectsFromArray(packagingDataWithChangedOldSpeclaiItemObject(changedSpecialBuilds.get()));
    // Nothing the own furniture knows: no reply will finish the save, so it finishes here (the guide's
    // club keeps its arrangement on the client).
    if (!BuildLogic::create()->saveBuilds(list) && !Global::instance()->isInGuide()) requsetSaveOver();
}

void ItemObjectManager::setItemObjectList() { newItems->removeAllObjects(); }

// Ending takes a call of its own: with three queued records, calls one to three each handle a
// record and the fourth resets the queue and schedules the staff. An entry that is no Building is
// skipped but still uses up its call.
void ItemObjectManager::loadItemObject() {
    if (loadIndex >= static_cast<int>(loadQueue->count())) {
        loadBusy = false;
        loadQueue->removeAllObjects();
        loadIndex = 0;
        if (ItemObjectLayer* layer = Global::instance()->itemObjectLayer) layer->delayAddRole();
        return;
    }
    if (auto* b = dynamic_cast<Building*>(loadQueue->objectAtIndex(static_cast<unsigned int>(loadIndex)))) {
        ItemObject* item = ItemObject::create();
        item->initialize(b);
    }
    ++loadIndex;
}

void ItemObjectManager::requsetAddOver() {
    // Must come first: purchases left in the list would be sent as new again by the next confirm.
    setItemObjectList();
    if (changedItems->count() == 0 && changedSpecialBuilds->count() == 0) {
        requsetGetItemObjectInfoFromServer();
        completeSave();
        return;
    }
    // The completion box keeps waiting here, since the save is only half done.
    requsetSaveOldItemObjectInfoToServer();
}

void ItemObjectManager::requsetSaveOver() {
    // Cleared before the read, because the rebuild replaces the nodes these lists refer to.
    changedItems->removeAllObjects();
    changedSpecialBuilds->removeAllObjects();
    requsetGetItemObjectInfoFromServer();
    completeSave();
}

void ItemObjectManager::requsetGetOver(engine::Array* builds) {
    Global* hub = Global::instance();
    // Done before the layer is emptied, as the markers are among the children about to be removed.
    if (hub->clubStage) hub->clubStage->forgetMarkers();
    ItemObjectLayer* layer = hub->itemObjectLayer;
    if (!layer) return;
    layer->removeAllChildrenWithCleanup(true);
    initItemObjectFromServer(builds);
    // Emptying the layer took the staff and guests off as well, so they are put back after the
    // items stand.
    layer->delayAddRole();
}

void ItemObjectManager::initItemObjectFromServer(engine::Array* builds) {
    Global* hub = Global::instance();
    // Map data left by the previous items is reset before the new nodes are initialized.
    if (hub->gameMap) hub->gameMap->resetMapInfoWithItem();
    storageList->removeAllObjects();
    serverStorageList->removeAllObjects();
    // The coverings in use, as last read or saved (this also drops one bought and not saved).
    if (Bar* bar = MapLogic::create()->getMyBar()) {
        if (GameMap* map = hub->gameMap) {
            if (bar->floor) map->initFloorFromServer(bar->floor.get());
            if (bar->wall) {
                map->initWallFromServer(bar->wall.get());
                if (hub->mapRoot) hub->mapRoot->setWallRimVisible();
            }
        }
        if (hub->door && bar->door) hub->door->initFromServer(bar->door.get());
    }
    int placed = 0;
    for (unsigned int i = 0; builds && i < builds->count(); ++i) {
        auto* b = dynamic_cast<Building*>(builds->objectAtIndex(i));
        if (!b) continue;
        // Both storage lists start out equal; later differences between them are what a cancel
        // uses to tell what was stored or taken out.
        if (b->pack != 0) {
            storageList->addObject(b);
            serverStorageList->addObject(b);
            continue;
        }
        // Tested after storage, so stored coverings still reach the storage lists, while those in
        // use get no item node.
        if (BuildLogic::isStructural(b)) continue;
        ItemObject* item = ItemObject::create();
        item->initialize(b);
        ++placed;
    }
    engine::log(engine::LogLevel::Info, "item layer: %d items placed", placed);
}

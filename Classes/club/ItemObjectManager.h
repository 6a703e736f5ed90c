// The decoration change tracker: the club's furniture as item nodes and the changes not yet saved.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"

class Building;

class ItemObjectManager : public engine::Ref {
public:
    ItemObjectManager();
    ~ItemObjectManager() override;

    // Packs every item placed during this decoration that may be taken back into storage and drops it
    // from the hub's misplaced items.
    void recoverItemObject();
    // Keeps a changed wall, floor or door record for the save: replaces the one of the same id, or appends.
    void recordChangedSpecialOldItemObject(Building* building);
    // The club's furniture was read: the item layer drops everything on it, markers included (the club
    // scene forgets them). Building the item nodes from the records and bringing the people back wait
    // for the furniture item nodes.
    void requsetGetOver(engine::Array* builds);
    // The step the map root runs every 0.1 s; nothing to do between decoration changes.
    void update() {}

    // Stored records as the storage windows show them, coverings stored in this decoration included.
    engine::RefPtr<engine::Array> storageList;
    // Changed walls, floors and doors, one per id.
    engine::RefPtr<engine::Array> changedSpecialBuilds;
};

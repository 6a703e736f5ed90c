// The decoration change tracker: the club's furniture as item nodes and the changes not yet saved.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"

class Building;

class ItemObjectManager : public engine::Ref {
public:
    // Registers in the hub and reads the shown club's furniture.
    ItemObjectManager();
    ~ItemObjectManager() override;

    // Packs every item placed during this decoration that may be taken back into storage and drops it
    // from the hub's misplaced items.
    void recoverItemObject();
    // Reads the shown club's furniture (from the kept records for the own club once read).
    void requsetGetItemObjectInfoFromServer();
    // Keeps a changed wall, floor or door record for the save: replaces the one of the same id, or appends.
    void recordChangedSpecialOldItemObject(Building* building);
    // The club's furniture was read: the item layer drops everything on it, markers included (the club
    // scene forgets them), and gets one item node per unstored record.
    void requsetGetOver(engine::Array* builds);
    // The step the map root runs every 0.1 s; nothing to do between decoration changes.
    void update() {}

    // Stored records as the storage windows show them, coverings stored in this decoration included.
    engine::RefPtr<engine::Array> storageList;
    // Changed walls, floors and doors, one per id.
    engine::RefPtr<engine::Array> changedSpecialBuilds;
};

// The decoration change tracker: the club's furniture as item nodes and the changes not yet saved.
#pragma once

#include "club/DecorationChanges.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"

class Building;
class ItemObject;

class ItemObjectManager : public DecorationChanges {
public:
    // Registers in the hub and reads the shown club's furniture.
    ItemObjectManager();
    ~ItemObjectManager() override;

    // The temporary id of the next new record sent in "addBuilds" (decoration purchases, mall purchases, new
    // walls, floors and doors): one counter for all, from -1 down, so no two entries of one request share
    // the key their server ids come back under. It starts again at -1 with each change tracker; -10000,
    // the mark of an unsaved item, is skipped.
    static int takeClientTempId();
    static int clientTempId;

    // OK of decoration: drops what goes back unchanged, then "addBuilds", "saveBuilds" and the rebuild as
    // far as there is something for each; with an essential item left floating it cancels instead.
    void changeItemObjectLogic();
    // Cancel of decoration: forgets the changes, puts the storage flags back and rebuilds the club.
    void cancelItemObjectLogic();
    // False when confirming would leave the club without its last item of an essential kind.
    bool isEffective() const;
    // The steps of a save.
    void requsetAddNewItemObjectInfoToServer();
    void requsetSaveOldItemObjectInfoToServer();
    engine::Array* packagingDataWithAddNewItemObject(engine::Array* items) const;
    engine::Array* packagingDataWithChangedOldItemObject(engine::Array* items) const;
    engine::Array* packagingDataWithChangedOldSpeclaiItemObject(engine::Array* builds) const;
    void setItemObjectList();
    // The decoration-complete box waits for the end of the save: it is shown once the whole chain
    // succeeded and dropped when a refusal reloads the club.
    void showCompletionWhenSaved(int luxury, int coins, int cash);
    bool isCompletionPending() const { return m_completionPending; }
    // Builds the map from read records: coverings from the shown club, one node per unstored item, the
    // stored records into the storage lists.
    void initItemObjectFromServer(engine::Array* builds);
    // One node of the load queue per call (nothing fills the queue).
    void loadItemObject();

    // Stores every saved item that may leave the club (the last essential ones stay), dropping the
    // misplaced entries of the same code first.
    void recoverItemObject();
    // Reads the shown club's furniture (from the kept records for the own club once read).
    void requsetGetItemObjectInfoFromServer();
    // Keeps a changed wall, floor or door record for the save: replaces the one of the same id, or appends.
    void recordChangedSpecialOldItemObject(Building* building) override;
    // Keeps a touched item with a server id for the save: replaces the one of the same id, or appends.
    void recordChangedOldItemObject(ItemObject* item) override;
    // The new purchase goes to newItems; the record to storageList.
    void addNewItem(ItemObject* item) override;
    void addToStorage(Building* building) override;
    // "addBuilds" succeeded: the new purchases are saved; the club is read again unless changed items wait
    // for "saveBuilds".
    void requsetAddOver();
    // "saveBuilds" succeeded (or a reward put a record into the own furniture): the recorded changes are
    // forgotten and the club is read again.
    void requsetSaveOver();
    // Forgets every recorded change (new purchases, changed items and coverings) and any completion box
    // waiting for the save.
    void forgetChanges();
    // The club's furniture was read: the item layer drops everything on it, markers included (the club
    // scene forgets them), and gets one item node per unstored record.
    void requsetGetOver(engine::Array* builds);
    // The step the map root runs every 0.1 s; nothing to do between decoration changes.
    void update() {}

    // Stored records as the storage windows show them, coverings stored in this decoration included.
    engine::RefPtr<engine::Array> storageList;
    // The club's stored records as last read (with mall purchases since).
    engine::RefPtr<engine::Array> serverStorageList;
    // Changed walls, floors and doors, one per id.
    engine::RefPtr<engine::Array> changedSpecialBuilds;
    // New purchases of this decoration (item nodes with id -10000), in the order bought.
    engine::RefPtr<engine::Array> newItems;
    // Item nodes with a server id that were touched, taken out of storage, stored or sold; one per id.
    engine::RefPtr<engine::Array> changedItems;
    engine::RefPtr<engine::Array> loadQueue;
    bool loadBusy = false;
    int loadIndex = 0;

private:
    // The save ended well: the completion box, when one waits.
    void completeSave();

    bool m_completionPending = false;
    int m_completionLuxury = 0, m_completionCoins = 0, m_completionCash = 0;
};

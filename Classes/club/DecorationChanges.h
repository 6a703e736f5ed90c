// The decoration change tracker as the furniture and the coverings record their changes on it.
#pragma once

#include "engine/core/Ref.h"

class Building;
class ItemObject;

// Implemented by the change tracker (ItemObjectManager), which the hub keeps as Global::decorationChanges
// while it lives; the tracker itself builds the pieces from the records, so they reach it only here.
class DecorationChanges : public engine::Ref {
public:
    // Keeps a touched item with a server id for the save: replaces the one of the same id, or appends.
    virtual void recordChangedOldItemObject(ItemObject* item) = 0;
    // Keeps a changed wall, floor or door record for the save: replaces the one of the same id, or appends.
    virtual void recordChangedSpecialOldItemObject(Building* building) = 0;
    // A new purchase of this decoration, in the order bought.
    virtual void addNewItem(ItemObject* item) = 0;
    // A record goes into storage as the storage windows show it.
    virtual void addToStorage(Building* building) = 0;
};

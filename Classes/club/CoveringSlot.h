// One covering of the club (its floor, its wall or its door): the one in use and one bought in decoration mode.
#pragma once

#include "club/Building.h"
#include "engine/core/Ref.h"

// Moves coverings between in use, pending (bought, not yet saved), storage and sale, booking the pending
// money and luxury on the decorate window and the changes on the change tracker. What the covering looks
// like (a tile layer, the door's picture) is its owner's business.
class CoveringSlot {
public:
    Building* current() const { return m_current.get(); }
    Building* pending() const { return m_pending.get(); }

    // The covering loaded with the club is in use; nothing is pending.
    void takeFromServer(Building* building);
    // Decoration mode's change of covering: preview true for one just bought (it becomes pending), false
    // for one taken from storage (it is in use at once). Null changes nothing.
    void replace(Building* building, bool preview);

    // Records a copy of the covering, stored (pack 1), as a changed covering and in the storage list.
    static void pack(const Building* building);
    // Records a copy of the covering, sold (del 1), as a changed covering; its sell price goes to the
    // pending coins.
    static void sale(const Building* building);

private:
    // Gives a pending covering's price and luxury back and clears it.
    void givePendingBack();

    engine::RefPtr<Building> m_current;
    engine::RefPtr<Building> m_pending;
};

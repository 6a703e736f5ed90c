// Coverings in use, pending, stored and sold, with the decorate window's pending money and luxury.
#include "club/CoveringSlot.h"

#include "club/DecorationChanges.h"
#include "club/DecorationDesk.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/Screens.h"

namespace {

// Moves coverings between their places and reports each move to two helpers found through the
// registry: the decorate window sums money and luxury, the change tracker collects records.
// Amounts are booked as differences, so undoing a step means booking the opposite amount. When a
// helper is absent its booking is skipped, but the slot still changes.
void bookLuxury(int amount) {
    if (DecorationDesk* window = GlobalRegistry::get()->decorationDesk) window->setTempCostlyDegree(amount);
}

// A copy of the record for the change tracker: the same covering in its new place.
engine::RefPtr<Building> copyOf(const Building* building) {
    // Callers set pack or del on the copy, so the record they were given keeps its own state.
    engine::RefPtr<Building> copy = engine::adopt(new Building());
    copy->id = building->id;
    copy->config = building->config;
    copy->x = building->x;
    copy->y = building->y;
    copy->dire = building->dire;
    copy->pack = building->pack;
    copy->del = building->del;
    copy->code = building->code;
    return copy;
}

}  // namespace

void CoveringSlot::takeFromServer(Building* building) {
    if (!building) return;
    m_current = building;
    m_pending = nullptr;
}

void CoveringSlot::givePendingBack() {
    if (!m_pending) return;
    if (DecorationDesk* window = GlobalRegistry::get()->decorationDesk) {
        const BuildConfig& row = m_pending->config;
        // Giving back a covering of degree 20 and price 500 books -20 luxury and +500 coins, or
        // gold for buytype 1. Other buy types return no money.
        window->setTempCostlyDegree(-row.degree);
        if (row.buytype == 0) window->setTempMoney(row.currentPrice());
        else if (row.buytype == 1) window->setTempGold(row.currentPrice());
    }
    m_pending = nullptr;
}

void CoveringSlot::replace(Building* building, bool preview) {
    if (!building) return;
    // The caller may pass the very record this slot holds, so the extra reference keeps it alive
    // while the members are cleared.
    engine::RefPtr<Building> keep(building);
    if (preview) {
        givePendingBack();
        // A covering just bought is a new record of "addBuilds": it takes its key from the one counter.
        if (building->tmpID == 0) building->tmpID = Screens::get().takeClientTempId();
        m_pending = building;
        bookLuxury(building->config.degree);
        // Only the first preview stores the covering in use; later ones just swap the pending one.
        // From degree 10, a preview of 30 books +30 and -10, and a next one of 50 books -30 and
        // +50, which leaves +40 in all.
        if (m_current && m_current->pack != 1) {
            bookLuxury(-m_current->config.degree);
            pack(m_current.get());
            m_current = nullptr;
        }
        return;
    }
    if (m_current) {
        bookLuxury(-m_current->config.degree);
        pack(m_current.get());
    } else {
        // Nothing is in use after a preview has stored the old covering, so here the bought one is
        // given back.
        givePendingBack();
    }
    m_pending = nullptr;
    // Set before the tracker gets the record, so that it is recorded as placed and no longer as
    // stored.
    building->pack = 0;
    if (DecorationChanges* tracker = GlobalRegistry::get()->decorationChanges)
        tracker->recordChangedSpecialOldItemObject(building);
    m_current = building;
    bookLuxury(building->config.degree);
}

void CoveringSlot::pack(const Building* building) {
    if (!building) return;
    engine::RefPtr<Building> stored = copyOf(building);
    // The slot itself is not touched, so replace clears or overwrites m_current after this call.
    stored->pack = 1;
    if (DecorationChanges* tracker = GlobalRegistry::get()->decorationChanges) {
        tracker->recordChangedSpecialOldItemObject(stored.get());
        tracker->addToStorage(stored.get());
    }
}

void CoveringSlot::sale(const Building* building) {
    if (!building) return;
    engine::RefPtr<Building> sold = copyOf(building);
    sold->del = 1;
    if (DecorationChanges* tracker = GlobalRegistry::get()->decorationChanges)
        tracker->recordChangedSpecialOldItemObject(sold.get());
    // The sell price is booked as coins whatever the covering was bought with, and luxury is not
    // changed here.
    if (DecorationDesk* window = GlobalRegistry::get()->decorationDesk)
        window->setTempMoney(building->config.sellPrice);
}

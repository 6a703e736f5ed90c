// The registry behind the club crowd: places to drink, sit and dance, the guests and the friend guests.
#include "club/RoleValue.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "club/ClubFloor.h"
#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/NewRoleNode.h"
#include "data/ActConfig.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "engine/core/String.h"
#include "engine/scene/Node.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/util/EngineUtility.h"

namespace {

engine::String* text(int value) { return engine::String::createWithFormat("%d", value); }

// The furniture on the club's item layer, in child order.
template <class Visit>
void forEachFurniture(Visit visit) {
    ClubFloor* layer = GlobalRegistry::get()->clubFloor;
    if (!layer) return;
    // A copy: nothing here changes the children, but the visit must not see a list that moves.
    const std::vector<engine::Node*> children = layer->getChildren();
    for (engine::Node* child : children)
        if (auto* item = dynamic_cast<ItemObject*>(child)) visit(item);
}

// Every claim and release of a dance point builds its key here, so both must pass the same tile:
// (3, 4) always becomes "3.000000,4.000000". Coordinates that differ only beyond the sixth decimal
// share one key.
std::string danceKey(const engine::Point& tile) {
    // Large enough for two floats of any finite size: sign, 39 digits, point and 6 decimals make
    // 47 characters, twice that plus the comma is 95, and the end mark fills the 96th.
    char key[96];
    std::snprintf(key, sizeof key, "%f,%f", static_cast<double>(tile.x), static_cast<double>(tile.y));
    return key;
}

// Furniture "7" with a slot at (1, 0) gives "7,1,0". Two slots of one piece with equal x and y
// would share a key and so be claimed together.
std::string seatKey(const std::string& furniture, const ActConfig& slot) {
    return furniture + "," + std::to_string(slot.x) + "," + std::to_string(slot.y);
}

// A key that is absent counts as free, and so does one whose text reads as the number 0.
bool claimed(const engine::Dictionary* claims, const std::string& key) {
    return claims->objectForKey(key) && claims->valueForKey(key)->intValue() != 0;
}

}  // namespace

// All containers exist from construction on, which is why the methods below use them without a
// null test.
RoleValue::RoleValue()
    : m_danceClaims(engine::Dictionary::create()),
      m_seatClaims(engine::Dictionary::create()),
      m_bars(engine::Array::create()),
      m_chairs(engine::Array::create()),
      m_dances(engine::Array::create()),
      m_roles(engine::Array::create()),
      m_names(engine::Array::create()) {}

void RoleValue::loadBar() {
    // Filled apart and put in place only at the end, so the member never shows a half-built list.
    // The old array is replaced, not emptied, so a pointer fetched earlier from the getter does
    // not follow the reload.
    engine::Array* bars = engine::Array::create();
    forEachFurniture([bars](ItemObject* item) {
        if (item->type != BuildConfig::TYPE_BAR) return;
        engine::Dictionary* place = engine::Dictionary::create();
        place->setObject(EngineUtility::pointToObject(item->tile), "p");
        place->setObject(text(item->dire), "d");
        bars->addObject(place);
    });
    m_bars = bars;
}

void RoleValue::loadChair() {
    engine::Array* seats = engine::Array::create();
    forEachFurniture([seats](ItemObject* item) {
        if (item->type != BuildConfig::TYPE_CHAIR) return;
        const BuildConfig* row = ConfigLogic::create()->getBuildConfigByCode(item->code);
        // A chair without a configuration row or without slots adds no seat and does not stop the
        // others from loading.
        if (!row || !row->acts) return;
        int index = 0;
        for (engine::Ref* slot : *row->acts) {
            // Entries of another type are passed over before the index is raised, so the numbers
            // in "d" have no gaps: slot, other, slot gives "0" and "1". The count starts again at
            // 0 for each chair.
            if (!dynamic_cast<ActConfig*>(slot)) continue;
            engine::Dictionary* seat = engine::Dictionary::create();
            seat->setObject(slot, "a");
            seat->setObject(text(index++), "d");
            seat->setObject(EngineUtility::pointToObject(item->tile), "p");
            seat->setObject(text(0), "k");
            seat->setObject(item, "o");
            seats->addObject(seat);
        }
    });
    m_chairs = seats;
}

void RoleValue::loadDance() {
    engine::Array* points = engine::Array::create();
    forEachFurniture([points](ItemObject* item) {
        // The comparison is strict and by bytes: "wc" itself is left out, "wc1" passes because it
        // is longer, and "wb9" fails at its second letter.
        if (item->type != BuildConfig::TYPE_DANCE || std::strcmp(item->code.c_str(), "wc") <= 0) return;
        const float x = item->tile.x, y = item->tile.y;
        // The piece's own tile comes first, then its three neighbours towards lower x and y: a
        // piece on (5, 5) gives (5, 5), (5, 4), (4, 4) and (4, 5).
        for (const engine::Point& p :
             {engine::Point(x, y), engine::Point(x, y - 1), engine::Point(x - 1, y - 1), engine::Point(x - 1, y)}) {
            engine::Dictionary* point = engine::Dictionary::create();
            point->setObject(EngineUtility::pointToObject(p), "p");
            point->setObject(text(0), "k");
            points->addObject(point);
        }
    });
    m_dances = points;
}

void RoleValue::setChairAray(engine::Ref* record, int index) {
    if (!record || index < 0 || static_cast<unsigned int>(index) >= m_chairs->count()) return;
    m_chairs->replaceObjectAtIndex(static_cast<unsigned int>(index), record);
}

void RoleValue::addRole(NewRoleNode* guest) {
    if (guest) m_roles->addObject(guest);
}

void RoleValue::deleteRole(NewRoleNode* guest) {
    if (guest) m_roles->removeObject(guest);
}

void RoleValue::deleteAllRole() {
    m_names->removeAllObjects();
    // Runs until the list is empty instead of counting an index, because taking a guest off its
    // parent may already shorten the list.
    while (!m_roles->empty()) {
        // Held here: leaving the map may make the guest take itself out of the list.
        engine::RefPtr<engine::Ref> guest(m_roles->objectAtIndex(0));
        if (auto* node = dynamic_cast<engine::Node*>(guest.get())) node->removeFromParentAndCleanup(true);
        // Covers both cases, a guest that took itself out and one that did not. Either way the
        // list gets shorter in each round, so the loop comes to an end.
        if (m_roles->containsObject(guest.get())) m_roles->removeObject(guest.get());
    }
}

void RoleValue::setAddRoleName(const std::string& name) {
    if (!checkRoleName(name)) m_names->addObject(engine::String::create(name));
}

void RoleValue::removeAddRoleName(const std::string& name) {
    for (unsigned int i = 0; i < m_names->count(); ++i) {
        // The cast is unchecked: the list must hold nothing but engine::String, which is what
        // setAddRoleName puts in.
        auto* entry = static_cast<engine::String*>(m_names->objectAtIndex(i));
        if (entry->getString() == name) {
            m_names->removeObjectAtIndex(i);
            return;
        }
    }
}

bool RoleValue::checkRoleName(const std::string& name) const {
    for (engine::Ref* entry : *m_names)
        if (static_cast<engine::String*>(entry)->getString() == name) return true;
    return false;
}

// Tests and claims in one call. True means the caller now holds the point and must give it back
// through clearDancePoint with the same tile. The "k" marks of the loaded dance points are neither
// read nor changed.
bool RoleValue::checkDancePoint(const engine::Point& tile) {
    const std::string key = danceKey(tile);
    if (claimed(m_danceClaims.get(), key)) return false;
    m_danceClaims->setObject(engine::String::create("1"), key);
    return true;
}

void RoleValue::clearDancePoint(const engine::Point& tile) { m_danceClaims->removeObjectForKey(danceKey(tile)); }

engine::Dictionary* RoleValue::checkSitdown(const std::string& code, const std::string& furniture) {
    engine::Dictionary* result = engine::Dictionary::create();
    std::string key;
    const BuildConfig* row = ConfigLogic::create()->getBuildConfigByCode(code);
    if (row && row->acts) {
        for (engine::Ref* object : *row->acts) {
            auto* slot = dynamic_cast<ActConfig*>(object);
            if (!slot) continue;
            // Overwritten for each slot tried. With slots (0, 0) and (1, 0) of piece "7" and the
            // first one taken, the claim is made under "7,1,0".
            key = seatKey(furniture, *slot);
            if (claimed(m_seatClaims.get(), key)) continue;
            m_seatClaims->setObject(engine::String::create("1"), key);
            result->setObject(slot, "value");
            break;
        }
    }
    // "key" is set even when every slot was taken, and then names a seat somebody else holds.
    // Callers must look for "value" before they pass the key to clearSitdown, or they would free
    // that other claim.
    result->setObject(engine::String::create(key), "key");
    return result;
}

void RoleValue::clearSitdown(const std::string& key) { m_seatClaims->removeObjectForKey(key); }

// Only reads, so a true answer reserves nothing. It compares the text with "1" where checkSitdown
// tests for a non-zero number; the two agree because "1" is the one value the claims are written
// with.
bool RoleValue::cofirmSitdown(const std::string& text, const ActConfig* slot) const {
    if (!slot) return false;
    const std::string key = seatKey(text, *slot);
    return !(m_seatClaims->objectForKey(key) && m_seatClaims->valueForKey(key)->getString() == "1");
}

// The loaded bars, chairs and dance points stay, along with their "k" marks; those become free
// again only through a reload or by being written in place.
void RoleValue::clearData() {
    m_danceClaims->removeAllObjects();
    m_seatClaims->removeAllObjects();
}

engine::Point RoleValue::getTiled(const engine::Point& position) { return GameMap::tileAtPosition(position); }

engine::Point RoleValue::reviseItemPosition(const engine::Point& tile) { return GameMap::positionOfTile(tile); }

// The registry behind the club crowd: bar places, chair seats, dance points, the guests present and the
// friends shown as guests.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

class ActConfig;
class NewRoleNode;

// Place records are dictionaries of texts ("%d" numbers) and point dictionaries
// (EngineUtility::pointToObject):
//   bar place   "p" the bar's tile, "d" the bar's facing; never taken, any number of guests share one;
//   chair seat  "a" the seat slot (ActConfig), "d" its index in the chair, "p" the chair's tile,
//               "k" "0" free / "1" taken, "o" the chair (ItemObject);
//   dance point "p" the tile, "k" "0" free / "1" taken.
// The guests claim and free seats and points by writing "k" in place. Two further claim tables keyed by
// text serve the older guest layer. The lists keep their records until the next load, also for furniture
// moved or removed meanwhile. Main thread only.
class RoleValue : public engine::Ref, public Singleton<RoleValue> {
public:
    // The registry, made on first use; it lasts the run.
    static RoleValue* myValue() { return instance(); }
    void init() {}

    // Rebuilt from the furniture on the club's item layer, in its child order (the crowd calls all three,
    // in this order, when it starts): bars; each chair's seat slots of its configuration row, all free; and
    // four free points (x, y), (x, y - 1), (x - 1, y - 1), (x - 1, y) of every dance piece whose code sorts
    // above "wc" byte for byte. Without an item layer the lists become empty.
    void loadBar();
    void loadChair();
    void loadDance();

    // The lists themselves, not copies.
    engine::Array* getBarAray() const { return m_bars.get(); }
    engine::Array* getChairAray() const { return m_chairs.get(); }
    engine::Array* getDanceAray() const { return m_dances.get(); }
    engine::Array* getRoleAray() const { return m_roles.get(); }
    // Replaces the seat record at the index; an index outside the list or no record changes nothing.
    void setChairAray(engine::Ref* record, int index);

    // The guests present (retained).
    void addRole(NewRoleNode* guest);
    void deleteRole(NewRoleNode* guest);
    // Empties the friend names, then takes the guests off one at a time from the front, each first
    // removed from its parent with cleanup.
    void deleteAllRole();

    // Friends shown as guests: a name is added once, and removed by its first equal.
    void setAddRoleName(const std::string& name);
    void removeAddRoleName(const std::string& name);
    bool checkRoleName(const std::string& name) const;

    // Claims the dance point under "%f,%f" of the tile: false when its claim holds a non-zero number.
    bool checkDancePoint(const engine::Point& tile);
    void clearDancePoint(const engine::Point& tile);
    // Claims the first free seat slot of the piece (its code's row; furniture names it in the keys
    // "%s,%d,%d" of furniture, slot x, slot y). The result holds "key", the key claimed or else the last
    // tried (empty text for a piece without slots), and "value", the slot, only when one was claimed.
    engine::Dictionary* checkSitdown(const std::string& code, const std::string& furniture);
    void clearSitdown(const std::string& key);
    // True unless there is no slot or the key of text and slot is claimed with "1".
    bool cofirmSitdown(const std::string& text, const ActConfig* slot) const;
    // Empties both claim tables.
    void clearData();

    // The club's tile conversions (GameMap::tileAtPosition and GameMap::positionOfTile).
    static engine::Point getTiled(const engine::Point& position);
    static engine::Point reviseItemPosition(const engine::Point& tile);
    int checkChairCountAray(int, int) const { return 0; }

    // The claim tables as they stand (keys to "1").
    const engine::Dictionary* getDanceClaims() const { return m_danceClaims.get(); }
    const engine::Dictionary* getSeatClaims() const { return m_seatClaims.get(); }
    const engine::Array* getRoleNames() const { return m_names.get(); }

private:
    friend class Singleton<RoleValue>;
    RoleValue();

    engine::RefPtr<engine::Dictionary> m_danceClaims;
    engine::RefPtr<engine::Dictionary> m_seatClaims;
    engine::RefPtr<engine::Array> m_bars;
    engine::RefPtr<engine::Array> m_chairs;
    engine::RefPtr<engine::Array> m_dances;
    engine::RefPtr<engine::Array> m_roles;  // the guests (NewRoleNode) present
    engine::RefPtr<engine::Array> m_names;  // engine::String
};

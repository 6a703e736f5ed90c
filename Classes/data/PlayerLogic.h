// The own player's state beside the hub's records: owned items, friends, letters, visited staff, listeners, and every resource change.
#pragma once

#include <string>

#include "engine/Dictionary.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "shell/BaseLogic.h"

class CreateSuperCustomer;
class Email_letters_accept;
class ItemObj;
class PlayerRes;
class PlayerResoureChange;
class RefreshAttire;
class RefreshItem;

// Main thread only. Never put on screen: the scene base only gives it an object lifetime. The
// listeners are not owned; a window that registers itself clears its slot before it goes.
class PlayerLogic : public engine::Scene, public BaseLogic {
public:
    static constexpr const char* kLevelRewardText = "升级奖励已经放入包裹，请查收";
    static constexpr const char* kLevelShareFormat =
        "【Lumivane】经过不懈的努力，%s终于升级到了 %d级，夜店也变得越来越高端大气上档次，快来看看吧。";
    static constexpr const char* kSessionLostText = "用户未登陆或长时间无操作";

    // The singleton, built on the first call (not autoreleased).
    static PlayerLogic* create();
    // Drops the singleton with its tables (tests; the game never does).
    static void destroyInstance();

    void update(float) override {}

    // ---- listeners (null clears) ----
    void setPlayerResoureChange(PlayerResoureChange* listener) { m_resourceListener = listener; }
    void setCreateSuperCustomer(CreateSuperCustomer* listener) { m_superCustomerListener = listener; }
    void setRefreshItem(RefreshItem* listener) { m_itemListener = listener; }
    void setRefreshAttire(RefreshAttire* listener) { m_attireListener = listener; }
    void setEmail_letters_accept(Email_letters_accept* listener) { m_lettersListener = listener; }
    PlayerResoureChange* getPlayerResoureChange() const { return m_resourceListener; }
    CreateSuperCustomer* getCreateSuperCustomer() const { return m_superCustomerListener; }
    RefreshItem* getRefreshItem() const { return m_itemListener; }
    RefreshAttire* getRefreshAttire() const { return m_attireListener; }
    Email_letters_accept* getEmail_letters_accept() const { return m_lettersListener; }

    // ---- the bad count (nothing in the game reads it) ----
    void addBadCount() { ++m_badCount; }
    void reduceBadCount() { --m_badCount; }
    int getBadCount() const { return m_badCount; }

    // Friends without the three system assistants; never below 0.
    int getNeighborNum() const;

    // A new delta from a reply's "r": every counter 0 and hotMax 1000, then "level", "coins", "cash",
    // "degree", "partyPoint", "hp", "xp", "hot", "vipjf", "vip", "addCash", "useCash", "starlight".
    engine::RefPtr<PlayerRes> dict2Res(const engine::Dictionary* dict) const;
    // Applies a delta to the hub's own player: counters, star-light and hot caps, VIP and level-up
    // consequences, then tells the party room or the home screens. Null changes nothing.
    void resourceChange(const PlayerRes* delta);

    // ---- owned items ----
    // The owned record of the code, or null.
    ItemObj* getItemByCode(const std::string& code) const;
    // Stores the record under its code, replacing any record there.
    void putItem(ItemObj* item);

    // A "ping" answered with "ret" 99: the heartbeat stops and the player is asked to log in again.
    void pingError();
    // The heartbeat's position report ("saveJWD"); its reply is dropped.
    void saveJWD(double longitude, double latitude);

    // ---- tables, in the order the record keeps them ----
    engine::Dictionary itemTable;          // item code -> ItemObj
    engine::Dictionary visitEmployeeTable;  // player id -> Neighbor of the shown club's staff
    engine::RefPtr<engine::Dictionary> sentRequestTable;  // player ids a letter went to this run
    engine::Dictionary friendTable;        // player id -> Neighbor, with the assistants -2, -4, -3
    engine::Dictionary requestTable;       // letter id -> NeighborRequest
    // From sending a login, registration or role request until its outcome.
    bool loginPending = false;

private:
    PlayerLogic();
    ~PlayerLogic() override = default;

    void levelUp(int level);
    void creditLevelReward(int level);

    int m_badCount = 0;
    CreateSuperCustomer* m_superCustomerListener = nullptr;
    RefreshAttire* m_attireListener = nullptr;
    RefreshItem* m_itemListener = nullptr;
    PlayerResoureChange* m_resourceListener = nullptr;
    Email_letters_accept* m_lettersListener = nullptr;
};

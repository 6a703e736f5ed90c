// The records and services of other features the player, item and heartbeat logic reach without including them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Array;
class Dictionary;
class String;
}  // namespace engine

// Filled at start-up by the shell's navigation; with nothing installed a write is dropped and a read is null.
class FeatureStores {
public:
    // The event page shown (an EventTitle) and the activity record it holds (an Active).
    struct ActivityPage {
        engine::RefPtr<engine::Ref> page;
        engine::RefPtr<engine::Ref> info;
    };

    // An item as the star-card windows list it.
    struct ShownItem {
        std::string code;
        std::string name;
        int count = 0;
        std::string picture;
        std::string secondPicture;
        std::string description;
    };

    struct Stores {
        // A building the player was given goes packed to the own club's stock.
        std::function<void(int id, const std::string& code)> packBuilding;
        // The activity page of the "getActive" reply's "p", with the period and description of the first event
        // page the last load left.
        std::function<ActivityPage(const engine::Dictionary* p)> activityPage;
        // A star guest's hire state and the end of its rest (seconds), by its code.
        std::function<void(engine::String* code, int hireState, std::int64_t restEnd)> starStatus;
        // Gives a reward record and returns its text, owned by the caller (the item logic's takeReward).
        std::function<engine::String*(engine::Dictionary* reward, bool show)> takeReward;
        // Applies item count changes and returns the changed items, owned by the caller (changeItemByArray).
        std::function<engine::Array*(const engine::Array* entries)> changeItems;
        // Whether the stamina covers a need, offering stamina items when short (the item logic's checkHp).
        std::function<bool(int need, bool force)> checkHp;
        // The club's furniture and drinks load again when the club is next shown.
        std::function<void()> reloadClub;
        // The own club's size from the player's resources replaces the stored one; returns the guests it seats.
        std::function<int(const engine::Dictionary* res)> readClubSize;
        // A new autoreleased game-server list entry of that name and id, with no host.
        std::function<engine::Ref*(const std::string& name, int id)> serverEntry;
        // The channel's payment of an order (the login's service bridge).
        std::function<void(const std::string& orderId, int amount, const std::string& productId)> pay;
        // The autoreleased result of a hooligan game from the "playGame" reply's "p", and whether it was won.
        std::function<engine::Ref*(const engine::Dictionary* p, bool& won)> readDefend;
        // The guide's fixed hooligan win shows in the result box.
        std::function<void()> showGuideDefend;
        // A star card of that code and rank joins the player's cards; the cards' rest ends are checked.
        std::function<void(const std::string& code, int rank)> addCard;
        std::function<void(std::int64_t serverTime)> checkCardRecovery;
        // A new autoreleased record of the item as the star-card windows list it.
        std::function<engine::Ref*(const ShownItem& item)> shownItem;
    };

    static void install(Stores stores);

    static void packBuilding(int id, const std::string& code);
    // Both null with nothing installed.
    static ActivityPage activityPage(const engine::Dictionary* p);
    static void starStatus(engine::String* code, int hireState, std::int64_t restEnd);
    // Null with nothing installed.
    static engine::String* takeReward(engine::Dictionary* reward, bool show);
    static engine::Array* changeItems(const engine::Array* entries);
    // False with nothing installed.
    static bool checkHp(int need, bool force);
    static void reloadClub();
    // 0 with nothing installed.
    static int readClubSize(const engine::Dictionary* res);
    // Null with nothing installed.
    static engine::Ref* serverEntry(const std::string& name, int id);
    // Logged and dropped with nothing installed.
    static void pay(const std::string& orderId, int amount, const std::string& productId);
    // Null (and not won) with nothing installed.
    static engine::Ref* readDefend(const engine::Dictionary* p, bool& won);
    static void showGuideDefend();
    static void addCard(const std::string& code, int rank);
    static void checkCardRecovery(std::int64_t serverTime);
    // Null with nothing installed.
    static engine::Ref* shownItem(const ShownItem& item);
};

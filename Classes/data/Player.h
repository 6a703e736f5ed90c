// One club owner's record as the client keeps it: profile, resources, level row and club state.
#pragma once

#include <cstdint>
#include <string>

#include "data/PlayerConfig.h"
#include "data/PlayerRes.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

class Player : public engine::Ref {
public:
    Player() = default;
    // Field-by-field copies; the copy holds its own reference to the shared tbDrop dictionary (and,
    // through config, to the level row's list), so either record may go first.
    Player(const Player& other);
    Player& operator=(const Player& other);

    // Whether the outfit code, framed by a comma on each side, occurs in attires.
    bool ownsAttire(const std::string& code) const;
    // Appends the code and a comma to attires (an empty list first becomes ",").
    void addAttire(const std::string& code);

    // A player id text as an int; 0, nobody, when it is no number or beyond the int range.
    static int idOfText(const std::string& text);
    // Fills the record from the "getPlayer" reply's parameter object and its sections (below): the
    // profile, the dynamic texts, the resources with their hot band, the VIP level and the guests per
    // hour of the club's size. The staff reward times, the level row, the event progress and what only
    // this client keeps are the caller's.
    void readLoadReply(const engine::Dictionary* p);

    // Sections of the "getPlayer" reply: "p" its parameter object, "info" "infoOfPlayer",
    // "res" "resOfPlayer", "dyn" "dynamicOfPlayer".
    int id = 0;                     // "p" "id"
    std::string code;               // "p" "code": account code
    std::string nickname;           // "info" "nickname"
    int gender = 0;                 // "info" "gender": 1 male, 0 female
    std::string signText;           // "info" "signText"
    std::string icon;               // "info" "icon": head picture name
    std::string city;               // "info" "city"
    std::string phone;              // "p" "phone"
    std::string province;           // "info" "province"
    PlayerRes res;                  // "resOfPlayer"
    PlayerConfig config;            // the level row of res.level
    int drinkIncome = 0;            // drink income per hour
    int passenger = 0;              // guests per hour: columns x rows x 8
    std::int64_t drinkTime = 0;     // seconds until the stocked drinks sell out
    std::string attires;            // "dyn" "attires": ",code1,code2,"
    std::string attire;             // "info" "attire": worn outfit
    std::string tasks;              // "dyn" "tasks"
    int loginDays = 0;              // "p" "loginDays"
    int takeLogin = 0;              // "p" "takeLogin": 1 once today's login reward is taken
    int tutorial = 0;               // "p" "tutorial": guide step kept by the server
    int type = 0;                   // "p" "type": account type
    std::int64_t djRewardTime = 0;  // staff reward due times, server seconds; 0 when none
    std::int64_t bartenderRewardTime = 0;
    std::int64_t dancerRewardTime = 0;
    std::int64_t bodyguardRewardTime = 0;
    std::int64_t waiterRewardTime = 0;
    // The reward due time of a staff post (1 DJ, 2 bartender, 3 waiter, 4 guard, 5 dancer); null for
    // any other number.
    std::int64_t* rewardTimeOfPost(int post);
    std::string events = "[]";                  // "p" "events": JSON array text of the running events' ids
    int vip = 0;                                // "res" "vip": VIP level
    int billed = 0;                             // "p" "billed": 1 once the player has recharged
    std::string event2;                         // "dyn" "event2": taken packs of event 2 (own player only)
    std::string event5;                         // "dyn" "event5"
    std::string event8;                         // "dyn" "event8"
    int canTake = 0;                            // "p" "canTake": cash-back state, 1 can be claimed, 2 claimed
    int backCash = 0;                           // "p" "backCash": cash-back amount
    std::int64_t onlineRewardTime = 0;          // server time at which the online-time reward falls due
    int titleLevel = 0;                         // title level over a party avatar; 0 shows none
    int tbCount = 0;                            // "p" "tbCount": treasure-bowl count reported by the server
    int tbClicks = 0;                           // treasure-bowl taps not yet reported
    bool tbDropPending = false;                 // a treasure-bowl drop waits to be collected
    engine::RefPtr<engine::Dictionary> tbDrop;  // that drop's reward dictionary; null when none
    std::string bindSpreader;                   // "p" "bindSpreader": promoter the player is bound to
    std::string spreader;                       // "p" "spreader": the player's own promoter text
};

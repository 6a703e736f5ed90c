// A player's resource counters; a fresh record also serves as the delta of a reply's changes.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class PlayerRes : public engine::Ref {
public:
    // The hot value never goes past this.
    static constexpr int kHotCap = 500;

    PlayerRes() = default;
    PlayerRes(const PlayerRes& other);
    PlayerRes& operator=(const PlayerRes& other);

    // Top of the hot band that holds the value: 30, 75, 150, 250, then 500.
    static int hotBandTop(int hot);
    // Sets hotMax from hot; a hot value of 500 or more is stored as 500.
    void applyHotBand();

    // Every counter of a load reply's "resOfPlayer" but "vip" (the player's own), then the hot band.
    void readFrom(const engine::Dictionary* resOfPlayer);
    // A reply's change "r": "level", "coins", "cash", "degree", "partyPoint", "hp", "xp", "hot",
    // "vipjf", "vip", "addCash", "useCash", "starlight"; the other counters stay as they are.
    void readDelta(const engine::Dictionary* r);

    // Keys of "resOfPlayer" unless said.
    int level = 0;         // "level"
    int hp = 0;            // "hp": stamina
    int xp = 0;            // "xp": experience
    int coins = 0;         // "coins": coins
    int cash = 0;          // "cash": gold, the recharged currency
    int degree = 0;        // "degree": luxury of the club
    int hot = 0;           // "hot": 0 to 500
    int hotMax = 1000;     // computed: top of the current hot band
    int partyPoint = 0;    // "partyPoint": party points
    int dropTimes = 0;     // "dropTimes": garbage dropped in other clubs
    int clearTimes = 0;    // "clearTimes": garbage cleared
    int destroyTimes = 0;  // "destroyTimes": furniture damaged in other clubs
    int fixTimes = 0;      // "fixTimes": furniture repaired
    int buyTimes = 0;      // "buyTimes": party drinks bought
    int good = 0;          // "good": likes received
    int addBuyTimes = 0;   // "addBuyTimes": extra party-drink purchases granted by items
    int hitTimes = 0;      // "hitTimes": hooligan games won
    int taskRefresh = 0;   // "taskRefresh": task refreshes used
    int addCash = 0;       // "addCash": gold recharged in total
    int charm = 0;         // "charm"
    int popularity = 0;    // "popularity"
    int vip = 0;           // "vip": only in a delta, the change of VIP level; 0 in a player's record
    int vipjf = 0;         // "vipjf": VIP points
    int useCash = 0;       // "useCash": gold spent
    int starlight = 0;     // "starlight": star light
    int starlightMax = 0;  // "constValueMap" "starlightMax" "value": own player only
};

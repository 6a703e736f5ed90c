// One drink of the club, owned or not: what the server says of it and its derived stock figures.
#pragma once

#include <cstdint>
#include <string>

#include "data/DrinkCf.h"
#include "data/DrinkConfig.h"
#include "data/DrinkRank.h"
#include "data/ItemObj.h"
#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class Drink : public engine::Ref {
public:
    Drink() = default;

    // A new record from a reply row: "level", "id", "tankage", "num", "upgradeTime", "objIDOfPlayer"
    // as ints (a missing key reads as 0, also for "tankage") and "code"; the caller owns its one
    // reference. Capacity, open state and the configuration rows are the caller's to fill.
    static Drink* create(const engine::Dictionary* row);

    int id = -1;                       // the club drink's server id; -1 until the club owned it
    int level = 0;                     // 0 never owned, up to 5
    int tankage = 1;                   // capacity level
    std::int64_t upgradeTime = 0;      // server seconds at which the running extension ends; 0 or less none
    std::string code;                  // drink code
    int num = 0;                       // units in stock
    int capacity = 0;                  // stock limit at the current tankage
    int objIDOfPlayer = 0;             // stored as the row gives it
    bool open = false;                 // the club has unlocked the drink
    int nextCapacity = 0;              // capacity at tankage + 1 (the current one at the last level)
    std::int64_t upgradeDuration = 0;  // seconds the running extension was granted for
    // Copies of the configuration rows, so a record keeps its values when the tables are read again.
    DrinkCf drinkCf;              // the drink row of (code, level)
    DrinkRank nextTankageRank;    // the capacity row of (rank, tankage + 1); kept when there is none
    DrinkConfig nextLevelConfig;  // the level-up row of (rank, level + 1); kept when there is none
    // The special material of the next level-up: drinkCf "spec" with "specNum" of the level + 1 row.
    engine::RefPtr<ItemObj> specItem;
};

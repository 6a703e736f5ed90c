// The configuration tables behind ConfigLogic and the helpers its two source files share.
#pragma once

#include <string>

#include "data/ConfigLogic.h"
#include "data/ConfigRecord.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace configTables {

inline engine::RefPtr<engine::Dictionary> newTable() { return engine::adopt(new engine::Dictionary()); }

inline std::string joinKey(int a, int b) { return std::to_string(a) + "_" + std::to_string(b); }

}  // namespace configTables

// Every table, so that a read fills a fresh set and swaps it in whole.
struct ConfigLogic::Tables {
    engine::RefPtr<engine::Dictionary> players = configTables::newTable();        // level -> PlayerConfig
    engine::RefPtr<engine::Dictionary> builds = configTables::newTable();         // code -> BuildConfig
    engine::RefPtr<engine::Dictionary> buildTypes = configTables::newTable();     // type text -> list of BuildConfig
    engine::RefPtr<engine::Dictionary> scenes = configTables::newTable();         // level -> SceneConfig
    engine::RefPtr<engine::Dictionary> lands = configTables::newTable();          // "col_row" -> LandConfig
    engine::RefPtr<engine::Dictionary> drinks = configTables::newTable();         // "code_level" -> DrinkCf
    engine::RefPtr<engine::Dictionary> drinkConfigs = configTables::newTable();   // "rank_level" -> DrinkConfig
    engine::RefPtr<engine::Dictionary> drinkRanks = configTables::newTable();     // "rank_level" -> DrinkRank
    engine::RefPtr<engine::Dictionary> items = configTables::newTable();          // code -> ItemConfig
    engine::RefPtr<engine::Dictionary> langs = configTables::newTable();          // code -> Lang
    engine::RefPtr<engine::Dictionary> fashions = configTables::newTable();       // code -> FashionConfig
    engine::RefPtr<engine::Dictionary> tasks = configTables::newTable();          // code -> TaskConfig
    engine::RefPtr<engine::Dictionary> dailyTasks = configTables::newTable();     // code -> TaskConfig
    engine::RefPtr<engine::Dictionary> parties = configTables::newTable();        // code -> PartyConfig
    engine::RefPtr<engine::Dictionary> partyDrinks = configTables::newTable();    // param -> PartyConfig of type 4
    engine::RefPtr<engine::Dictionary> lvRewards = configTables::newTable();      // lv -> LvReward
    engine::RefPtr<engine::Array> loginRewards = ConfigRecord::newList();         // LoginRewardConfig in file order
    engine::RefPtr<engine::Dictionary> musics = configTables::newTable();         // code -> Music
    engine::RefPtr<engine::Dictionary> employees = configTables::newTable();      // level -> EmployeeConfig
    engine::RefPtr<engine::Dictionary> tips = configTables::newTable();           // code -> tip text
    engine::RefPtr<engine::Dictionary> events = configTables::newTable();         // eventid -> EventCf
    engine::RefPtr<engine::Dictionary> vips = configTables::newTable();           // lv -> VipConfig
    engine::RefPtr<engine::Dictionary> event3 = configTables::newTable();         // "%Y-%m-%d" -> Event3Config
    engine::RefPtr<engine::Dictionary> event7 = configTables::newTable();         // day -> Event7Config
    engine::RefPtr<engine::Dictionary> secWorks = configTables::newTable();       // work -> SecWorkConfig
    engine::RefPtr<engine::Dictionary> secretaries = configTables::newTable();    // level -> SecretaryConfig
    engine::RefPtr<engine::Dictionary> starCards = configTables::newTable();      // "code_lv_rank" -> StarCardConfig
    engine::RefPtr<engine::Dictionary> starCardRanks = configTables::newTable();  // rank -> StarCardRankConfig
    engine::RefPtr<engine::Dictionary> lineRewards = configTables::newTable();    // index -> LineRewardConfig
    engine::RefPtr<engine::Dictionary> drinkCodes = configTables::newTable();     // code -> code text
};

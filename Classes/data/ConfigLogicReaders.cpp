// Reading the configuration bundle's sections into the tables, one reader per record kind.
#include "data/ConfigLogic.h"

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/BuildConfig.h"
#include "data/ConfigLogicTables.h"
#include "data/ConfigParts.h"
#include "data/ConfigSections.h"
#include "data/DrinkCf.h"
#include "data/DrinkConfig.h"
#include "data/DrinkRank.h"
#include "data/EmployeeConfig.h"
#include "data/Event3Config.h"
#include "data/Event7Config.h"
#include "data/EventCf.h"
#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "data/ItemObj.h"
#include "data/LandConfig.h"
#include "data/Lang.h"
#include "data/LineRewardConfig.h"
#include "data/LoginRewardConfig.h"
#include "data/LvReward.h"
#include "data/PlayerConfig.h"
#include "data/SceneConfig.h"
#include "data/SecWorkConfig.h"
#include "data/SecretaryConfig.h"
#include "data/StarCardConfig.h"
#include "data/StarCardRankConfig.h"
#include "data/TaskConfig.h"
#include "data/VipConfig.h"
#include "engine/core/String.h"

namespace {

// Stores a record that holds one reference for the caller; the table keeps it from now on.
void store(engine::Dictionary* table, engine::Ref* record, std::string_view key) {
    // The table takes its own reference before the caller's is released, so the record's count
    // never touches zero in between. The key may be a view into the record's own text, which stays
    // readable for the same reason.
    table->setObject(record, key);
    record->release();
}

// Chosen when the record's key field is an int. The widening to std::intptr_t files the entry
// under a number instead of a text, so the type of the key field decides how the table is keyed.
void store(engine::Dictionary* table, engine::Ref* record, int key) {
    table->setObject(record, static_cast<std::intptr_t>(key));
    record->release();
}

}  // namespace

using configTables::joinKey;

// Every row with a code lands in two tables that share one record: the list of its type in
// buildTypes, and builds under its code. A row without a code enters neither.
void ConfigLogic::readBuildConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("build", [&](const ConfigRow& row, int) {
        BuildConfig* record = BuildConfig::create(row);
        if (record->code.empty()) {
            // No table has taken the record yet, so the reference from create must be given up
            // here or the record would leak.
            record->release();
            return;
        }
        // dynamic_cast passes a null through, so a type met for the first time arrives here as
        // null and gets its list below.
        auto* group = dynamic_cast<engine::Array*>(into.buildTypes->objectForKey(record->type));
        if (!group) {
            group = new engine::Array();
            into.buildTypes->setObject(group, record->type);
            // The table's reference now keeps the list alive, which is why group can still be used
            // after this release.
            group->release();
        }
        // The list takes a reference of its own, so the record is held twice once store has given
        // up the caller's.
        group->addObject(record);
        store(into.builds.get(), record, record->code);
    });
}

void ConfigLogic::readSceneConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("scene", [&](const ConfigRow& row, int) {
        SceneConfig* record = SceneConfig::create(row);
        store(into.scenes.get(), record, record->level);
    });
}

void ConfigLogic::readFashionConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("fashion", [&](const ConfigRow& row, int) {
        FashionConfig* record = FashionConfig::create(row);
        store(into.fashions.get(), record, record->code);
    });
}

void ConfigLogic::readLandConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("land", [&](const ConfigRow& row, int) {
        LandConfig* record = LandConfig::create(row);
        // Column comes before row, and the underscore keeps pairs apart that would otherwise run
        // together: column 1, row 12 gives "1_12", while column 11, row 2 gives "11_2".
        store(into.lands.get(), record, joinKey(record->col, record->row));
    });
}

void ConfigLogic::readDrinkCf(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("drinks", [&](const ConfigRow& row, int) {
        DrinkCf* record = DrinkCf::create(row);
        auto* code = new engine::String(record->code);
        // The code stands here once however many levels it has, as both key and value. Rows for
        // code "d1" at levels 1 and 2 give "d1_1" and "d1_2" in drinks, but the single key "d1" in
        // drinkCodes.
        into.drinkCodes->setObject(code, record->code);
        code->release();
        store(into.drinks.get(), record, record->code + "_" + std::to_string(record->level));
    });
}

void ConfigLogic::readItemConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("item", [&](const ConfigRow& row, int) {
        ItemConfig* record = ItemConfig::create(row);
        // The code is the only key an item has, so a row without one could not be looked up and is
        // dropped. Materials in readDrinkConfig find their item through this same code.
        if (record->code.empty()) {
            record->release();
            return;
        }
        store(into.items.get(), record, record->code);
    });
}

void ConfigLogic::readLangConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("lang", [&](const ConfigRow& row, int) {
        Lang* record = Lang::create(row);
        // As with items, a text without a code has no key to be found under, so its record is
        // released instead of stored.
        if (record->code.empty()) {
            record->release();
            return;
        }
        store(into.langs.get(), record, record->code);
    });
}

void ConfigLogic::readDrinkRank(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("drinkRank", [&](const ConfigRow& row, int) {
        DrinkRank* record = DrinkRank::create(row);
        // Rank comes first: rank 2, level 5 gives "2_5". readDrinkConfig builds its keys in the
        // same form, so one pair of numbers addresses both tables.
        store(into.drinkRanks.get(), record, joinKey(record->rank, record->level));
    });
}

void ConfigLogic::readPlayerConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("player", [&](const ConfigRow& row, int) {
        auto* record = new PlayerConfig();
        record->level = ConfigRecord::intOf(row, "level");
        record->xp = ConfigRecord::intOf(row, "xp");
        record->cp = ConfigRecord::intOf(row, "cp");
        record->friends = ConfigRecord::intOf(row, "friends");
        // listOf never gives null, so a row without "system" leaves an empty list here and readers
        // of the record need no null check for it.
        record->system = ConfigRecord::listOf(row, "system");
        store(into.players.get(), record, record->level);
    });
}

void ConfigLogic::readTaskConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("task", [&](const ConfigRow& row, int position) {
        // The table is keyed by code and does not carry the order of the rows, so the row's
        // position is handed to the record itself.
        TaskConfig* record = TaskConfig::create(row, position);
        store(into.tasks.get(), record, record->code);
    });
}

void ConfigLogic::readDailyConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("dailytask", [&](const ConfigRow& row, int) {
        // Daily tasks share the record type of ordinary tasks but not their table, so equal codes
        // in the two sections do not collide. Their position is not passed on; each gets 0.
        TaskConfig* record = TaskConfig::create(row, 0);
        store(into.dailyTasks.get(), record, record->code);
    });
}

void ConfigLogic::readPartyConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("partyEvent", [&](const ConfigRow& row, int) {
        // The installed reader writes into the tables itself, so store plays no part. The table
        // pointers are only lent and stay owned by the Tables object.
        ConfigParts::readPartyRow(row, into.parties.get(), into.partyDrinks.get());
    });
}

void ConfigLogic::readLoginConfig(ConfigSections& bundle, Tables& into) {
    // Rewards are appended to a list rather than set under a key, so reading twice into the same
    // tables would double them without this clearing.
    into.loginRewards->removeAllObjects();
    bundle.forEachRow("loginReward", [&](const ConfigRow& row, int) {
        LoginRewardConfig* record = LoginRewardConfig::create(row);
        // Appending keeps the rewards in the order of the rows, which a keyed table would not
        // express.
        into.loginRewards->addObject(record);
        record->release();
    });
}

void ConfigLogic::readDrinkConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("drinkConfig", [&](const ConfigRow& row, int) {
        DrinkConfig* record = DrinkConfig::create(row);
        // Each material becomes an owned-item record with a copy of its item row, which the "item"
        // section (read before this one) has put into the fresh tables.
        const engine::RefPtr<engine::Array> materials = ConfigRecord::listOf(row, "item");
        // The loop handles bare pointers; materials holds the array, and with it the entries,
        // until the last one is done.
        for (engine::Ref* entry : *materials) {
            const auto* material = dynamic_cast<const engine::Dictionary*>(entry);
            // Entries that are not maps are skipped: a list of the number 5 and one map yields a
            // single item.
            if (!material) continue;
            auto* item = new ItemObj();
            item->code = ConfigRecord::textOf(material, "code");
            item->num = ConfigRecord::intOf(material, "num");
            // The item row is copied by value, so changing an item's config later leaves the items
            // table untouched. A code with no item row keeps the config that ItemObj starts with.
            if (const auto* config = dynamic_cast<const ItemConfig*>(into.items->objectForKey(item->code)))
                item->config = *config;
            // The items list must already exist when create returns, since nothing here makes one.
            record->items->addObject(item);
            item->release();
        }
        char key[32];
        // Two ints take at most 11 characters each, so with the underscore and the terminator 24
        // of the 32 bytes are enough. Rank 3, level 10 gives "3_10".
        std::snprintf(key, sizeof key, "%d_%d", record->rank, record->level);
        store(into.drinkConfigs.get(), record, key);
    });
}

void ConfigLogic::readMusicConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("music", [&](const ConfigRow& row, int) { ConfigParts::readSong(row, into.musics.get()); });
}

void ConfigLogic::readLvConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("lvReward", [&](const ConfigRow& row, int) {
        LvReward* record = LvReward::create(row);
        store(into.lvRewards.get(), record, record->lv);
    });
}

void ConfigLogic::readEmployeeConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("employee", [&](const ConfigRow& row, int) {
        EmployeeConfig* record = EmployeeConfig::create(row);
        store(into.employees.get(), record, record->level);
    });
}

void ConfigLogic::readTipConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("loadPoint", [&](const ConfigRow& row, int) {
        // The new string carries the one reference that store gives up, so it needs no release
        // here. The key is a number: a "code" of "12abc" files the tip under 12.
        store(into.tips.get(), new engine::String(ConfigRecord::textOf(row, "desc")), ConfigRecord::intOf(row, "code"));
    });
}

void ConfigLogic::readEventConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("event", [&](const ConfigRow& row, int) {
        EventCf* record = EventCf::create(row);
        store(into.events.get(), record, record->eventid);
    });
}

void ConfigLogic::readVipConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("vip", [&](const ConfigRow& row, int) {
        VipConfig* record = VipConfig::create(row);
        store(into.vips.get(), record, record->lv);
    });
}

void ConfigLogic::readEvent3Config(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("event3", [&](const ConfigRow& row, int) {
        Event3Config* record = Event3Config::create(row);
        // The day is the key as the record holds it, so a lookup must use the same year-month-day
        // form as the table's declaration shows.
        store(into.event3.get(), record, record->day);
    });
}

void ConfigLogic::readEvent7Config(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("event7", [&](const ConfigRow& row, int) {
        Event7Config* record = Event7Config::create(row);
        store(into.event7.get(), record, record->day);
    });
}

void ConfigLogic::readSecWorkConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("secWork", [&](const ConfigRow& row, int) {
        SecWorkConfig* record = SecWorkConfig::create(row);
        store(into.secWorks.get(), record, record->work);
    });
}

void ConfigLogic::readSecretaryConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("secretary", [&](const ConfigRow& row, int) {
        SecretaryConfig* record = SecretaryConfig::create(row);
        store(into.secretaries.get(), record, record->level);
    });
}

void ConfigLogic::readLineReward(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("lineReward", [&](const ConfigRow& row, int) {
        LineRewardConfig* record = LineRewardConfig::create(row);
        store(into.lineRewards.get(), record, record->index);
    });
}

void ConfigLogic::readStarCardConfig(ConfigSections& bundle, Tables& into) {
    // Each card row is read once into a record that its levels copy. The records are stored card by
    // card, each card's levels in file order, as a walk over "cardLvConfig" per card row would store them.
    std::vector<engine::RefPtr<StarCardConfig>> cards;
    // Maps a code to positions in cards. It holds a list because several card rows may carry the
    // same code, and each of them then gets its own copy of every matching level.
    std::unordered_map<std::string, std::vector<std::size_t>> cardsByCode;
    bundle.forEachRow("cardConfig", [&](const ConfigRow& card, int) {
        // adopt takes over the reference from create, so these records need no release by hand.
        cards.push_back(engine::adopt(StarCardConfig::create(card)));
        cardsByCode[cards.back()->code].push_back(cards.size() - 1);
    });
    // Sized only after all cards are read, because its indexes are the same as those of cards.
    std::vector<std::vector<engine::RefPtr<StarCardConfig>>> levelsOfCard(cards.size());
    bundle.forEachRow("cardLvConfig", [&](const ConfigRow& level, int) {
        auto found = cardsByCode.find(ConfigRecord::textOf(level, "code"));
        // A level row whose code matches no card row is left out.
        if (found == cardsByCode.end()) return;
        for (std::size_t card : found->second) {
            // The copy starts with a reference count of its own, which adopt takes over.
            // Completing the copy leaves the card's base record unchanged for its next level.
            auto record = engine::adopt(new StarCardConfig(*cards[card]));
            record->completeWithLevel(level);
            levelsOfCard[card].push_back(std::move(record));
        }
    });
    // With cards A and B and level rows A1, B1, A2, the order stored is A1, A2, B1. A card without
    // level rows stores nothing. setObject is called directly because each RefPtr drops its own
    // reference; store would release once too often. Code "c7", lv 3, rank 2 gives the key
    // "c7_3_2".
    for (const auto& levels : levelsOfCard)
        for (const engine::RefPtr<StarCardConfig>& record : levels)
            into.starCards->setObject(
                record.get(), record->code + "_" + std::to_string(record->lv) + "_" + std::to_string(record->rank));
}

void ConfigLogic::readStarCardRankConfig(ConfigSections& bundle, Tables& into) {
    bundle.forEachRow("cardRankConfig", [&](const ConfigRow& row, int) {
        StarCardRankConfig* record = StarCardRankConfig::create(row);
        store(into.starCardRanks.get(), record, record->rank);
    });
}

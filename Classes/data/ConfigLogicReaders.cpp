// Reading the configuration bundle's sections into the tables, one reader per record kind.
#include "data/ConfigLogic.h"

#include <cstdio>
#include <map>
#include <vector>

#include "club/Music.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogicTables.h"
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
#include "party/PartyConfig.h"

namespace {

// The member of the bundle, when it is a list; a missing or mistyped section leaves its table empty.
const engine::Array* sectionOf(const engine::Dictionary* bundle, const char* key) {
    return dynamic_cast<const engine::Array*>(bundle->objectForKey(key));
}

// Calls visit(row, position) for each row of the section that is an object; other rows are skipped.
template <class Visit>
void forEachRow(const engine::Dictionary* bundle, const char* key, Visit visit) {
    const engine::Array* rows = sectionOf(bundle, key);
    if (!rows) return;
    int position = 0;
    for (engine::Ref* entry : *rows) {
        if (const auto* row = dynamic_cast<const engine::Dictionary*>(entry)) visit(row, position);
        ++position;
    }
}

// Stores a record that holds one reference for the caller; the table keeps it from now on.
void store(engine::Dictionary* table, engine::Ref* record, std::string_view key) {
    table->setObject(record, key);
    record->release();
}

void store(engine::Dictionary* table, engine::Ref* record, int key) {
    table->setObject(record, static_cast<std::intptr_t>(key));
    record->release();
}

}  // namespace

using configTables::joinKey;

void ConfigLogic::readBuildConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "build", [&](const engine::Dictionary* row, int) {
        BuildConfig* record = BuildConfig::create(row);
        if (record->code.empty()) {
            record->release();
            return;
        }
        auto* group = dynamic_cast<engine::Array*>(into.buildTypes->objectForKey(record->type));
        if (!group) {
            group = new engine::Array();
            into.buildTypes->setObject(group, record->type);
            group->release();
        }
        group->addObject(record);
        store(into.builds.get(), record, record->code);
    });
}

void ConfigLogic::readSceneConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "scene", [&](const engine::Dictionary* row, int) {
        SceneConfig* record = SceneConfig::create(row);
        store(into.scenes.get(), record, record->level);
    });
}

void ConfigLogic::readFashionConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "fashion", [&](const engine::Dictionary* row, int) {
        FashionConfig* record = FashionConfig::create(row);
        store(into.fashions.get(), record, record->code);
    });
}

void ConfigLogic::readLandConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "land", [&](const engine::Dictionary* row, int) {
        LandConfig* record = LandConfig::create(row);
        store(into.lands.get(), record, joinKey(record->col, record->row));
    });
}

void ConfigLogic::readDrinkCf(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "drinks", [&](const engine::Dictionary* row, int) {
        DrinkCf* record = DrinkCf::create(row);
        auto* code = new engine::String(record->code);
        into.drinkCodes->setObject(code, record->code);
        code->release();
        store(into.drinks.get(), record, record->code + "_" + std::to_string(record->level));
    });
}

void ConfigLogic::readItemConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "item", [&](const engine::Dictionary* row, int) {
        ItemConfig* record = ItemConfig::create(row);
        if (record->code.empty()) {
            record->release();
            return;
        }
        store(into.items.get(), record, record->code);
    });
}

void ConfigLogic::readLangConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "lang", [&](const engine::Dictionary* row, int) {
        Lang* record = Lang::create(row);
        if (record->code.empty()) {
            record->release();
            return;
        }
        store(into.langs.get(), record, record->code);
    });
}

void ConfigLogic::readDrinkRank(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "drinkRank", [&](const engine::Dictionary* row, int) {
        DrinkRank* record = DrinkRank::create(row);
        store(into.drinkRanks.get(), record, joinKey(record->rank, record->level));
    });
}

void ConfigLogic::readPlayerConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "player", [&](const engine::Dictionary* row, int) {
        auto* record = new PlayerConfig();
        record->level = ConfigRecord::intOf(row, "level");
        record->xp = ConfigRecord::intOf(row, "xp");
        record->cp = ConfigRecord::intOf(row, "cp");
        record->friends = ConfigRecord::intOf(row, "friends");
        record->system = ConfigRecord::listOf(row, "system");
        store(into.players.get(), record, record->level);
    });
}

void ConfigLogic::readTaskConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "task", [&](const engine::Dictionary* row, int position) {
        TaskConfig* record = TaskConfig::create(row, position);
        store(into.tasks.get(), record, record->code);
    });
}

void ConfigLogic::readDailyConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "dailytask", [&](const engine::Dictionary* row, int) {
        TaskConfig* record = TaskConfig::create(row, 0);
        store(into.dailyTasks.get(), record, record->code);
    });
}

void ConfigLogic::readPartyConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "partyEvent", [&](const engine::Dictionary* row, int) {
        PartyConfig* record = PartyConfig::create(row);
        if (record->type == 4) into.partyDrinks->setObject(record, record->param);
        store(into.parties.get(), record, record->code);
    });
}

void ConfigLogic::readLoginConfig(const engine::Dictionary* bundle, Tables& into) {
    into.loginRewards->removeAllObjects();
    forEachRow(bundle, "loginReward", [&](const engine::Dictionary* row, int) {
        LoginRewardConfig* record = LoginRewardConfig::create(row);
        into.loginRewards->addObject(record);
        record->release();
    });
}

void ConfigLogic::readDrinkConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "drinkConfig", [&](const engine::Dictionary* row, int) {
        DrinkConfig* record = DrinkConfig::create(row);
        // Each material becomes an owned-item record with a copy of its item row, which the "item"
        // section (read before this one) has put into the fresh tables.
        const engine::RefPtr<engine::Array> materials = ConfigRecord::listOf(row, "item");
        for (engine::Ref* entry : *materials) {
            const auto* material = dynamic_cast<const engine::Dictionary*>(entry);
            if (!material) continue;
            auto* item = new ItemObj();
            item->code = ConfigRecord::textOf(material, "code");
            item->num = ConfigRecord::intOf(material, "num");
            if (const auto* config = dynamic_cast<const ItemConfig*>(into.items->objectForKey(item->code)))
                item->config = *config;
            record->items->addObject(item);
            item->release();
        }
        char key[32];
        std::snprintf(key, sizeof key, "%d_%d", record->rank, record->level);
        store(into.drinkConfigs.get(), record, key);
    });
}

void ConfigLogic::readMusicConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "music", [&](const engine::Dictionary* row, int) {
        Music* record = Music::createMusicDict(row);  // autoreleased: the table takes its own reference
        into.musics->setObject(record, record->code);
    });
}

void ConfigLogic::readLvConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "lvReward", [&](const engine::Dictionary* row, int) {
        LvReward* record = LvReward::create(row);
        store(into.lvRewards.get(), record, record->lv);
    });
}

void ConfigLogic::readEmployeeConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "employee", [&](const engine::Dictionary* row, int) {
        EmployeeConfig* record = EmployeeConfig::create(row);
        store(into.employees.get(), record, record->level);
    });
}

void ConfigLogic::readTipConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "loadPoint", [&](const engine::Dictionary* row, int) {
        store(into.tips.get(), new engine::String(ConfigRecord::textOf(row, "desc")), ConfigRecord::intOf(row, "code"));
    });
}

void ConfigLogic::readEventConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "event", [&](const engine::Dictionary* row, int) {
        EventCf* record = EventCf::create(row);
        store(into.events.get(), record, record->eventid);
    });
}

void ConfigLogic::readVipConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "vip", [&](const engine::Dictionary* row, int) {
        VipConfig* record = VipConfig::create(row);
        store(into.vips.get(), record, record->lv);
    });
}

void ConfigLogic::readEvent3Config(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "event3", [&](const engine::Dictionary* row, int) {
        Event3Config* record = Event3Config::create(row);
        store(into.event3.get(), record, record->day);
    });
}

void ConfigLogic::readEvent7Config(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "event7", [&](const engine::Dictionary* row, int) {
        Event7Config* record = Event7Config::create(row);
        store(into.event7.get(), record, record->day);
    });
}

void ConfigLogic::readSecWorkConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "secWork", [&](const engine::Dictionary* row, int) {
        SecWorkConfig* record = SecWorkConfig::create(row);
        store(into.secWorks.get(), record, record->work);
    });
}

void ConfigLogic::readSecretaryConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "secretary", [&](const engine::Dictionary* row, int) {
        SecretaryConfig* record = SecretaryConfig::create(row);
        store(into.secretaries.get(), record, record->level);
    });
}

void ConfigLogic::readLineReward(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "lineReward", [&](const engine::Dictionary* row, int) {
        LineRewardConfig* record = LineRewardConfig::create(row);
        store(into.lineRewards.get(), record, record->index);
    });
}

void ConfigLogic::readStarCardConfig(const engine::Dictionary* bundle, Tables& into) {
    // The level rows of each card code in file order, so the join visits them as a walk over
    // "cardLvConfig" per card row would, without walking it once per card.
    std::map<std::string, std::vector<const engine::Dictionary*>> levelsByCode;
    forEachRow(bundle, "cardLvConfig", [&](const engine::Dictionary* row, int) {
        levelsByCode[ConfigRecord::textOf(row, "code")].push_back(row);
    });
    forEachRow(bundle, "cardConfig", [&](const engine::Dictionary* card, int) {
        auto found = levelsByCode.find(ConfigRecord::textOf(card, "code"));
        if (found == levelsByCode.end()) return;
        for (const engine::Dictionary* level : found->second) {
            StarCardConfig* record = StarCardConfig::create(card);
            record->completeWithLevel(level);
            std::string key = record->code + "_" + std::to_string(record->lv) + "_" + std::to_string(record->rank);
            store(into.starCards.get(), record, key);
        }
    });
}

void ConfigLogic::readStarCardRankConfig(const engine::Dictionary* bundle, Tables& into) {
    forEachRow(bundle, "cardRankConfig", [&](const engine::Dictionary* row, int) {
        StarCardRankConfig* record = StarCardRankConfig::create(row);
        store(into.starCardRanks.get(), record, record->rank);
    });
}

// Fetching and reading the configuration bundle into its tables.
#include "data/ConfigLogic.h"

#include <cstdio>
#include <ctime>
#include <map>
#include <utility>

#include "club/Music.h"
#include "data/BuildConfig.h"
#include "data/ConfigDownloader.h"
#include "data/DrinkCf.h"
#include "data/DrinkConfig.h"
#include "data/DrinkRank.h"
#include "data/EmployeeConfig.h"
#include "data/Event3Config.h"
#include "data/Event7Config.h"
#include "data/EventCf.h"
#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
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
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/RecentRecord.h"
#include "engine/scene/Scene.h"
#include "engine/core/String.h"
#include "net/JsonDictCodec.h"
#include "party/PartyConfig.h"
#include "party/PartyDrink.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/util/TimeUtil.h"

namespace {

ConfigLogic* s_instance = nullptr;

engine::RefPtr<engine::Dictionary> newTable() {
    auto* table = new engine::Dictionary();
    engine::RefPtr<engine::Dictionary> held(table);
    table->release();
    return held;
}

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

std::string joinKey(int a, int b) { return std::to_string(a) + "_" + std::to_string(b); }

template <class T>
T* rowAt(const engine::Dictionary* table, std::string_view key) {
    return dynamic_cast<T*>(table->objectForKey(key));
}

template <class T>
T* rowAt(const engine::Dictionary* table, int key) {
    return dynamic_cast<T*>(table->objectForKey(static_cast<std::intptr_t>(key)));
}

// Calls visit(row) for every row of the table, in table order.
template <class T, class Visit>
void forEachStored(const engine::Dictionary* table, Visit visit) {
    for (const auto& element : *table)
        if (auto* row = dynamic_cast<T*>(element.getObject())) visit(row);
}

// A new list of the stored rows that pass the filter, in table order.
template <class T, class Keep>
engine::RefPtr<engine::Array> listRows(const engine::Dictionary* table, Keep keep) {
    engine::RefPtr<engine::Array> list = ConfigRecord::newList();
    forEachStored<T>(table, [&](T* row) {
        if (keep(row)) list->addObject(row);
    });
    return list;
}

}  // namespace

// Every table, so that a read fills a fresh set and swaps it in whole.
struct ConfigLogic::Tables {
    engine::RefPtr<engine::Dictionary> players = newTable();        // level -> PlayerConfig
    engine::RefPtr<engine::Dictionary> builds = newTable();         // code -> BuildConfig
    engine::RefPtr<engine::Dictionary> buildTypes = newTable();     // type text -> list of BuildConfig
    engine::RefPtr<engine::Dictionary> scenes = newTable();         // level -> SceneConfig
    engine::RefPtr<engine::Dictionary> lands = newTable();          // "col_row" -> LandConfig
    engine::RefPtr<engine::Dictionary> drinks = newTable();         // "code_level" -> DrinkCf
    engine::RefPtr<engine::Dictionary> drinkConfigs = newTable();   // "rank_level" -> DrinkConfig
    engine::RefPtr<engine::Dictionary> drinkRanks = newTable();     // "rank_level" -> DrinkRank
    engine::RefPtr<engine::Dictionary> items = newTable();          // code -> ItemConfig
    engine::RefPtr<engine::Dictionary> langs = newTable();          // code -> Lang
    engine::RefPtr<engine::Dictionary> fashions = newTable();       // code -> FashionConfig
    engine::RefPtr<engine::Dictionary> tasks = newTable();          // code -> TaskConfig
    engine::RefPtr<engine::Dictionary> dailyTasks = newTable();     // code -> TaskConfig
    engine::RefPtr<engine::Dictionary> parties = newTable();        // code -> PartyConfig
    engine::RefPtr<engine::Dictionary> partyDrinks = newTable();    // param -> PartyConfig of type 4
    engine::RefPtr<engine::Dictionary> lvRewards = newTable();      // lv -> LvReward
    engine::RefPtr<engine::Array> loginRewards = ConfigRecord::newList();  // LoginRewardConfig in file order
    engine::RefPtr<engine::Dictionary> musics = newTable();         // code -> Music
    engine::RefPtr<engine::Dictionary> employees = newTable();      // level -> EmployeeConfig
    engine::RefPtr<engine::Dictionary> tips = newTable();           // code -> tip text
    engine::RefPtr<engine::Dictionary> events = newTable();         // eventid -> EventCf
    engine::RefPtr<engine::Dictionary> vips = newTable();           // lv -> VipConfig
    engine::RefPtr<engine::Dictionary> event3 = newTable();         // "%Y-%m-%d" -> Event3Config
    engine::RefPtr<engine::Dictionary> event7 = newTable();         // day -> Event7Config
    engine::RefPtr<engine::Dictionary> secWorks = newTable();       // work -> SecWorkConfig
    engine::RefPtr<engine::Dictionary> secretaries = newTable();    // level -> SecretaryConfig
    engine::RefPtr<engine::Dictionary> starCards = newTable();      // "code_lv_rank" -> StarCardConfig
    engine::RefPtr<engine::Dictionary> starCardRanks = newTable();  // rank -> StarCardRankConfig
    engine::RefPtr<engine::Dictionary> lineRewards = newTable();    // index -> LineRewardConfig
    engine::RefPtr<engine::Dictionary> drinkCodes = newTable();     // code -> code text
};

ConfigLogic* ConfigLogic::create() {
    if (!s_instance) s_instance = new ConfigLogic();
    return s_instance;
}

void ConfigLogic::destroyInstance() {
    ConfigLogic* instance = std::exchange(s_instance, nullptr);
    if (instance) instance->release();
}

ConfigLogic::ConfigLogic() : m_fileList{kBundleName}, m_tables(std::make_unique<Tables>()) {
    // Observed until the OK side of a retry box is answered.
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(ConfigLogic::on_retry_confirm_ok), kRetryOk, nullptr);
    center->addObserver(this, callfuncO_selector(ConfigLogic::on_retry_confirm_cancel), kRetryCancel, nullptr);
}

ConfigLogic::~ConfigLogic() { stopObservingRetry(); }

void ConfigLogic::stopObservingRetry() {
    auto* center = engine::NotificationCenter::getInstance();
    center->removeObserver(this, kRetryOk);
    center->removeObserver(this, kRetryCancel);
}

// ---- download ----

void ConfigLogic::downAllConfig() {
    const std::string& address = Global::instance()->configUrl;
    if (!m_downloader) {
        m_downloader = std::make_unique<ConfigDownloader>(
            [](const ConfigDownloader::Result& r) {
                if (s_instance) s_instance->onDownloadResult(r.ok, r.fileName, r.error);
            },
            [] {
                if (s_instance) s_instance->onDownloadsIdle();
            });
    }
    m_downloadFailed = false;
    const std::string folder = writableFolder();
    for (const std::string& name : m_fileList) m_downloader->push(address + name, folder);
    engine::NotificationCenter::getInstance()->postNotification("startProgress");
}

int ConfigLogic::pendingDownloads() const { return m_downloader ? m_downloader->pending() : 0; }

void ConfigLogic::onDownloadResult(bool ok, const std::string& fileName, const std::string& error) {
    if (ok) return;
    m_downloadFailed = true;
    // The old file, if any, is still in place; reading it or showing the retry box is up to readAllConfig.
    engine::log(engine::LogLevel::Warn, "ConfigLogic: download of %s failed: %s", fileName.c_str(), error.c_str());
}

void ConfigLogic::onDownloadsIdle() { m_lastDownloadOk = !m_downloadFailed; }

void ConfigLogic::toSence() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::log(engine::LogLevel::Warn, "ConfigLogic::toSence: no running scene");
        return;
    }
    // The call goes to the singleton of the moment, not to this object, which the action must not keep.
    scene->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.5f), engine::CallFunc::create([] { ConfigLogic::create()->downAllConfig(); })}));
}

std::string ConfigLogic::writableFolder() {
    const std::string& hub = Global::instance()->writablePath;
    if (hub.empty()) return engine::FileUtils::getInstance()->getWritablePath();
    return hub;
}

bool ConfigLogic::readVersion() {
    const std::string path = writableFolder() + "version.txt";
    std::string local;
    if (auto data = engine::FileUtils::getInstance()->getFileData(path)) {
        local = std::move(*data);
    } else {
        local = "0.0";
        engine::FileUtils::getInstance()->writeFileAtomically(path, local);
    }
    return local != Global::instance()->resourceVersion;
}

std::string ConfigLogic::readFile(const std::string& name) {
    if (auto data = engine::FileUtils::getInstance()->getFileData(writableFolder() + name)) return std::move(*data);
    engine::log(engine::LogLevel::Warn, "ConfigLogic::readFile open file %s failed", name.c_str());
    return std::string();
}

// ---- loading ----

bool ConfigLogic::readAllConfig() {
    if (m_loaded) return true;
    const std::string text = readFile(kBundleName);
    // The parsed bundle is needed only while the tables are filled.
    engine::RefPtr<engine::Dictionary> bundle(JsonDictCodec::deserializeAsConstChar(text.c_str()));
    if (!bundle || bundle->count() == 0) {
        show_retry_message_box(kDefaultRetryText);
        return false;
    }
    auto fresh = std::make_unique<Tables>();
    Tables& t = *fresh;
    readBuildConfig(bundle.get(), t);
    readSceneConfig(bundle.get(), t);
    readFashionConfig(bundle.get(), t);
    readLandConfig(bundle.get(), t);
    readDrinkCf(bundle.get(), t);
    readItemConfig(bundle.get(), t);
    readLangConfig(bundle.get(), t);
    readDrinkRank(bundle.get(), t);
    readPlayerConfig(bundle.get(), t);
    readTaskConfig(bundle.get(), t);
    readDailyConfig(bundle.get(), t);
    readPartyConfig(bundle.get(), t);
    readLoginConfig(bundle.get(), t);
    readDrinkConfig(bundle.get(), t);
    readMusicConfig(bundle.get(), t);
    readLvConfig(bundle.get(), t);
    readEmployeeConfig(bundle.get(), t);
    readTipConfig(bundle.get(), t);
    readEventConfig(bundle.get(), t);
    readVipConfig(bundle.get(), t);
    readEvent3Config(bundle.get(), t);
    readEvent7Config(bundle.get(), t);
    readSecWorkConfig(bundle.get(), t);
    readSecretaryConfig(bundle.get(), t);
    readLineReward(bundle.get(), t);
    readStarCardConfig(bundle.get(), t);
    readStarCardRankConfig(bundle.get(), t);
    m_tables = std::move(fresh);
    m_loaded = true;
    return true;
}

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
        // The level's items become owned-item records once that record class exists; until then the
        // list stays empty.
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

// ---- retry box ----

void ConfigLogic::show_retry_message_box(const std::string& text) {
    presentRetryBox(text.empty() ? std::string(kDefaultRetryText) : text);
}

void ConfigLogic::presentRetryBox(const std::string& text) {
    engine::log(engine::LogLevel::Warn, "ConfigLogic retry box: %s", text.c_str());
    engine::appendRecent(m_shownRetryBoxes, text);
    Global::showMessageBox(CommonMessage::createWithMessage(text, kRetryOk, kRetryCancel));
}

void ConfigLogic::on_retry_confirm_ok(engine::Ref*) {
    stopObservingRetry();
    // The version-check scene in update mode takes over from here once it exists.
    engine::log(engine::LogLevel::Info, "ConfigLogic: retry confirmed");
}

void ConfigLogic::on_retry_confirm_cancel(engine::Ref*) { engine::Director::getInstance()->end(); }

// ---- row lookups ----

BuildConfig* ConfigLogic::getBuildConfigByCode(const std::string& code) const {
    return rowAt<BuildConfig>(m_tables->builds.get(), code);
}

ItemConfig* ConfigLogic::getItemConfig(const std::string& code) const {
    return rowAt<ItemConfig>(m_tables->items.get(), code);
}

FashionConfig* ConfigLogic::getFashionConfigByCode(const std::string& code) const {
    return rowAt<FashionConfig>(m_tables->fashions.get(), code);
}

Music* ConfigLogic::getMusicByCode(const std::string& code) const { return rowAt<Music>(m_tables->musics.get(), code); }

TaskConfig* ConfigLogic::getTaskConfigByCode(const std::string& code) const {
    return rowAt<TaskConfig>(m_tables->tasks.get(), code);
}

TaskConfig* ConfigLogic::getDailyConfigByCode(const std::string& code) const {
    return rowAt<TaskConfig>(m_tables->dailyTasks.get(), code);
}

StarCardConfig* ConfigLogic::getStarCardConfigByCode(const std::string& key) const {
    return rowAt<StarCardConfig>(m_tables->starCards.get(), key);
}

PlayerConfig* ConfigLogic::getPlayerConfigByLevel(int level) const {
    return rowAt<PlayerConfig>(m_tables->players.get(), level);
}

SceneConfig* ConfigLogic::getSceneConfigByLevel(int level) const {
    return rowAt<SceneConfig>(m_tables->scenes.get(), level);
}

VipConfig* ConfigLogic::getVipConfig(int level) const { return rowAt<VipConfig>(m_tables->vips.get(), level); }

LvReward* ConfigLogic::getLvRewardByLv(int level) const { return rowAt<LvReward>(m_tables->lvRewards.get(), level); }

EmployeeConfig* ConfigLogic::getEmployeeConfig(int level) const {
    return rowAt<EmployeeConfig>(m_tables->employees.get(), level);
}

StarCardRankConfig* ConfigLogic::getStarCardRankConfigByRank(int rank) const {
    return rowAt<StarCardRankConfig>(m_tables->starCardRanks.get(), rank);
}

LineRewardConfig* ConfigLogic::getLineRewardByIndex(int index) const {
    return rowAt<LineRewardConfig>(m_tables->lineRewards.get(), index);
}

DrinkCf* ConfigLogic::getDrinkCf(const std::string& code, int level) const {
    return rowAt<DrinkCf>(m_tables->drinks.get(), code + "_" + std::to_string(level));
}

DrinkRank* ConfigLogic::getDrinkRank(int rank, int level) const {
    return rowAt<DrinkRank>(m_tables->drinkRanks.get(), joinKey(rank, level));
}

DrinkConfig* ConfigLogic::getDrinkConfig(int rank, int level) const {
    char key[32];
    std::snprintf(key, sizeof key, "%d_%d", rank, level);
    return rowAt<DrinkConfig>(m_tables->drinkConfigs.get(), key);
}

LandConfig* ConfigLogic::getLandConfig(int a, int b) const {
    if (LandConfig* row = rowAt<LandConfig>(m_tables->lands.get(), joinKey(a, b))) return row;
    return rowAt<LandConfig>(m_tables->lands.get(), joinKey(b, a));
}

// ---- lookups with a fallback or a made result ----

Lang* ConfigLogic::getLangByCode(const std::string& code) const {
    if (Lang* row = rowAt<Lang>(m_tables->langs.get(), code)) return row;
    auto* made = new Lang();
    made->code = code;
    made->name = code;
    made->desc = code;
    made->autorelease();
    return made;
}

PartyDrink* ConfigLogic::makePartyDrink(const engine::Ref* partyRow) const {
    const auto* row = dynamic_cast<const PartyConfig*>(partyRow);
    if (!row) return nullptr;
    auto* drink = new PartyDrink();
    drink->autorelease();
    drink->id = engine::String(row->code).intValue();
    drink->icon = row->icon;
    engine::RefPtr<engine::Array> pay = ConfigRecord::parseList(row->pay);
    if (const auto* first = dynamic_cast<const engine::Dictionary*>(pay->objectAtIndex(0))) {
        drink->code = ConfigRecord::textOf(first, "code");
        drink->price = ConfigRecord::intOf(first, "num");
    }
    drink->name = getLangByCode(drink->code)->name;
    return drink;
}

PartyDrink* ConfigLogic::getPartyDrinkByCode(const std::string& code) const {
    return makePartyDrink(m_tables->parties->objectForKey(code));
}

namespace {
// Lists go out autoreleased, as the engine's containers do, so a caller may iterate the result directly.
engine::Array* handOut(engine::RefPtr<engine::Array> list) {
    list->retain();
    list->autorelease();
    return list.get();
}
}  // namespace

engine::Array* ConfigLogic::getPartyDrinks() const {
    engine::RefPtr<engine::Array> list = ConfigRecord::newList();
    for (const char* code : {"300001", "300002", "300003"}) {
        if (PartyDrink* drink = getPartyDrinkByCode(code))
            list->addObject(drink);
        else
            engine::log(engine::LogLevel::Warn, "ConfigLogic: no party row %s", code);
    }
    return handOut(list);
}

int ConfigLogic::getPartyDrinkPay(const std::string& param) const {
    const auto* row = dynamic_cast<const PartyConfig*>(m_tables->partyDrinks->objectForKey(param));
    if (!row) return 0;
    engine::RefPtr<engine::Array> pay = ConfigRecord::parseList(row->pay);
    const auto* first = dynamic_cast<const engine::Dictionary*>(pay->objectAtIndex(0));
    return first ? ConfigRecord::intOf(first, "num") : 0;
}

std::string ConfigLogic::getRandTip() const {
    const unsigned int n = m_tables->tips->count();
    if (n == 0) return std::string();
    // A non-negative draw, as lrand48 gives.
    const std::uint32_t r = engine::Random::next() & 0x7fffffffu;
    const auto* tip = dynamic_cast<const engine::String*>(m_tables->tips->objectForKey(static_cast<std::intptr_t>(r % n + 1)));
    return tip ? tip->getString() : std::string();
}

// ---- lists ----

engine::Array* ConfigLogic::getAllScene() const {
    engine::RefPtr<engine::Array> list = ConfigRecord::newList();
    const int count = static_cast<int>(m_tables->scenes->count());
    for (int level = 1; level <= count; ++level)
        if (SceneConfig* row = getSceneConfigByLevel(level)) list->addObject(row);
    return handOut(list);
}

engine::Array* ConfigLogic::getAllMuscis() const {
    return handOut(listRows<Music>(m_tables->musics.get(), [](Music*) { return true; }));
}

engine::Array* ConfigLogic::getAllTask() const {
    return handOut(listRows<TaskConfig>(m_tables->tasks.get(), [](TaskConfig*) { return true; }));
}

engine::Array* ConfigLogic::getAllLogins() const {
    engine::RefPtr<engine::Array> list = ConfigRecord::newList();
    list->addObjectsFromArray(m_tables->loginRewards.get());
    return handOut(list);
}

engine::Array* ConfigLogic::getShopItems(int type) const {
    return handOut(listRows<ItemConfig>(m_tables->items.get(),
                                [&](ItemConfig* r) { return r->sale == 1 && (type == -1 || r->type == type); }));
}

engine::Array* ConfigLogic::getShopHotItems() const {
    return handOut(listRows<ItemConfig>(m_tables->items.get(), [](ItemConfig* r) { return r->sale == 1 && r->hot == 1; }));
}

engine::Array* ConfigLogic::getShopCommendItems() const {
    return handOut(listRows<ItemConfig>(m_tables->items.get(), [](ItemConfig* r) { return r->sale == 1 && r->commend == 1; }));
}

engine::Array* ConfigLogic::getShopDiscountItems() const {
    return handOut(listRows<ItemConfig>(m_tables->items.get(), [](ItemConfig* r) { return r->sale == 1 && r->discount > 0; }));
}

void ConfigLogic::followDiscount(bool& discounted) {
    // Only the flag follows the switch; the price is derived from it when read.
    discounted = Global::instance()->shopDiscountOn;
}

engine::Array* ConfigLogic::getShopBuilds(const std::string& type) const {
    return handOut(listRows<BuildConfig>(m_tables->builds.get(), [&](BuildConfig* r) {
        if (r->buytype != 1 || r->sale != 1 || r->type != type) return false;
        followDiscount(r->discounted);
        return true;
    }));
}

engine::Array* ConfigLogic::getBuildConfigByType(const std::string& type) const {
    return handOut(listRows<BuildConfig>(m_tables->builds.get(), [&](BuildConfig* r) {
        if (r->sale != 1 || r->type != type) return false;
        if (r->buytype == 1) followDiscount(r->discounted);
        return true;
    }));
}

engine::Array* ConfigLogic::getFashions() const {
    return handOut(listRows<FashionConfig>(m_tables->fashions.get(), [](FashionConfig* r) {
        if (r->sale != 1) return false;
        followDiscount(r->discounted);
        return true;
    }));
}

engine::Array* ConfigLogic::getFashionsBySex(int sex) const {
    return handOut(listRows<FashionConfig>(m_tables->fashions.get(), [&](FashionConfig* r) {
        if (r->sex != sex || r->sale != 1) return false;
        followDiscount(r->discounted);
        engine::log(engine::LogLevel::Debug, "fashion %s", r->code.c_str());
        return true;
    }));
}

engine::Array* ConfigLogic::getEvents() const {
    engine::Array* list = engine::Array::create();
    engine::RefPtr<engine::Array> ids = ConfigRecord::parseList(Global::instance()->ownPlayer.events);
    for (engine::Ref* entry : *ids) {
        const auto* id = dynamic_cast<const engine::String*>(entry);
        if (!id) continue;
        if (EventCf* row = rowAt<EventCf>(m_tables->events.get(), id->intValue())) list->addObject(row);
    }
    return list;
}

// ---- whole tables ----

engine::Dictionary* ConfigLogic::getSecretaryConfig() const { return m_tables->secretaries.get(); }
engine::Dictionary* ConfigLogic::getSecWorkConfig() const { return m_tables->secWorks.get(); }
engine::Dictionary* ConfigLogic::getAllStarCardConfig() const { return m_tables->starCards.get(); }
engine::Dictionary* ConfigLogic::getAllStarCardRankConfig() const { return m_tables->starCardRanks.get(); }
engine::Dictionary* ConfigLogic::getDrinkCodeSet() const { return m_tables->drinkCodes.get(); }
engine::Dictionary* ConfigLogic::getBuildTypeGroups() const { return m_tables->buildTypes.get(); }

// ---- event days ----

std::string ConfigLogic::todayText() const {
    char text[12];
    if (TimeUtil::timeFormat(text, sizeof text, "%Y-%m-%d", static_cast<std::time_t>(Global::instance()->serverTime)) == 0)
        return std::string();
    return text;
}

Event3Config* ConfigLogic::getEvent3Config() const {
    const std::string today = todayText();
    return today.empty() ? nullptr : rowAt<Event3Config>(m_tables->event3.get(), today);
}

int ConfigLogic::getEvent3CurDay() const {
    const std::string today = todayText();
    int position = 0;
    for (const auto& element : *m_tables->event3) {
        ++position;
        const auto* row = dynamic_cast<const Event3Config*>(element.getObject());
        if (row && !today.empty() && row->day == today) return position;
    }
    return -1;
}

Event7Config* ConfigLogic::getEvent7Config() const {
    const int days = Global::instance()->loginDays;
    return rowAt<Event7Config>(m_tables->event7.get(), days > 7 ? 7 : days);
}

void ConfigLogic::clealFashions() {
    forEachStored<FashionConfig>(m_tables->fashions.get(), [](FashionConfig* r) { r->owned = false; });
}

// Fetching the configuration bundle, swapping in its tables and looking rows up; the section readers are in
// ConfigLogicReaders.cpp.
#include "data/ConfigLogic.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <utility>

#include "data/BuildConfig.h"
#include "data/ConfigDownloader.h"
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
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/RecentRecord.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/JsonDictCodec.h"
#include "net/ReplyValues.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/Navigator.h"
#include "shell/hub/SharedNotifications.h"
#include "shell/util/TimeUtil.h"

namespace {

// Fetches the configuration bundle to disk, parses it once into a fresh set of tables and answers
// lookups from them. downAllConfig queues the files, and the outcome returns through
// onDownloadResult and onDownloadsIdle; readAllConfig then reads the bundle from the same writable
// folder. Until that load succeeds, lookups run against the tables made in the constructor. Single
// rows and lists refer to the stored row objects, so a flag changed on one is seen by every
// holder. A load that fails shows a retry box, whose answer comes back as a notification.
template <class T>
T* rowAt(const engine::Dictionary* table, std::string_view key) {
    return dynamic_cast<T*>(table->objectForKey(key));
}

// For tables keyed by a number, such as a level or a rank. A missing key and an object of another
// type both give null.
template <class T>
T* rowAt(const engine::Dictionary* table, int key) {
    return dynamic_cast<T*>(table->objectForKey(static_cast<std::intptr_t>(key)));
}

// The sections of a bundle read whole.
class BundleSections : public ConfigSections {
public:
    // The bundle is borrowed and has to outlive this object. Sections may be removed from it
    // between two reads, since each is looked up anew.
    explicit BundleSections(const engine::Dictionary* bundle) : m_bundle(bundle) {}
    // A section that is missing or is no list visits nothing. The position counts skipped entries
    // too: when the second of three entries is no object, the visits get positions 0 and 2.
    void forEachRow(const char* section, const Visit& visit) override {
        const auto* rows = dynamic_cast<const engine::Array*>(m_bundle->objectForKey(section));
        if (!rows) return;
        int position = 0;
        for (engine::Ref* entry : *rows) {
            if (const auto* row = dynamic_cast<const engine::Dictionary*>(entry)) visit(ConfigRow(row), position);
            ++position;
        }
    }

private:
    const engine::Dictionary* m_bundle;
};

// The sections of a bundle read in place, row by row, with no container built for them. Once a section
// fails to parse, the read is over: later sections visit nothing.
class MemberSections : public ConfigSections {
public:
    explicit MemberSections(JsonDictCodec::ObjectMembers& members) : m_members(members) {}
    void forEachRow(const char* section, const Visit& visit) override {
        if (m_failed) return;
        // Rows visited before the point of failure have already reached the reader, so the caller
        // has to throw away the tables filled so far.
        m_failed = !m_members.readRows(section, [&](int position, const std::vector<ConfigRow::Field>& fields) {
            visit(ConfigRow(fields), position);
        });
    }
    bool failed() const { return m_failed; }

private:
    JsonDictCodec::ObjectMembers& m_members;
    bool m_failed = false;
};

// Calls visit(row) for every row of the table, in table order.
template <class T, class Visit>
void forEachStored(const engine::Dictionary* table, Visit visit) {
    for (const auto& element : *table)
        if (auto* row = dynamic_cast<T*>(element.getObject())) visit(row);
}

// A new list of the stored rows that pass the filter, in table order.
template <class T, class Keep>
engine::RefPtr<engine::Array> listRows(const engine::Dictionary* table, Keep keep) {
    // The filter runs once for each row of type T, and some callers also use it to refresh the
    // row's discount flag. The list is new, the rows in it are the stored ones.
    engine::RefPtr<engine::Array> list = ConfigRecord::newList();
    forEachStored<T>(table, [&](T* row) {
        if (keep(row)) list->addObject(row);
    });
    return list;
}

}  // namespace

using configTables::joinKey;

ConfigLogic* ConfigLogic::create() { return instance(); }

ConfigLogic::ConfigLogic() : m_fileList{kBundleName}, m_tables(std::make_unique<Tables>()) {
    // Observed until the OK side of a retry box is answered.
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(ConfigLogic::on_retry_confirm_ok), kRetryOk, nullptr);
    center->addObserver(this, callfuncO_selector(ConfigLogic::on_retry_confirm_cancel), kRetryCancel, nullptr);
}

ConfigLogic::~ConfigLogic() { stopObservingRetry(); }

// Runs when a retry is confirmed and again from the destructor, so it has to work with the
// observers already removed.
void ConfigLogic::stopObservingRetry() {
    auto* center = engine::NotificationCenter::getInstance();
    center->removeObserver(this, kRetryOk);
    center->removeObserver(this, kRetryCancel);
}

// ---- download ----

void ConfigLogic::downAllConfig() {
    // The address serves as a plain prefix: file names are appended to it without a separator.
    const std::string& address = Global::instance()->configUrl;
    // One downloader serves all rounds. Its callbacks look the logic up through existing() instead
    // of capturing this, and do nothing when there is none.
    if (!m_downloader) {
        m_downloader = std::make_unique<ConfigDownloader>(
            [](const ConfigDownloader::Result& r) {
                if (ConfigLogic* logic = existing()) logic->onDownloadResult(r.ok, r.fileName, r.error);
            },
            [] {
                if (ConfigLogic* logic = existing()) logic->onDownloadsIdle();
            },
            // The bundle replaces the one in place only when it is one that can be read.
            [](const std::string& fileName, std::string_view body) {
                // Runs on the worker thread, so it uses only its arguments and no state of the
                // logic. Files other than the bundle are accepted as they are.
                return fileName == kBundleName ? bundleProblem(body) : std::string();
            });
    }
    // Repeated for each round, so values set after the downloader was made still reach it.
    m_downloader->setTimeouts(m_downloadDeadline, m_downloadLowSpeed);
    if (address.empty()) {
        engine::log(engine::LogLevel::Info, "ConfigLogic: no configuration address yet, nothing to fetch");
    } else {
        m_downloadFailed = false;
        const std::string folder = writableFolder();
        // Results are delivered through the main-thread queue, so none can arrive before this loop
        // has ended, and the idle call comes after the whole list.
        for (const std::string& name : m_fileList) m_downloader->push(address + name, folder);
    }
    // Sent even when there was no address and nothing was queued.
    engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kStartProgress);
}

void ConfigLogic::setDownloadTimeouts(long deadlineSeconds, long lowSpeedSeconds) {
    m_downloadDeadline = deadlineSeconds;
    m_downloadLowSpeed = lowSpeedSeconds;
}

// With nothing pending the callback runs at once, inside this call, and gets the outcome of the
// last finished round. Otherwise it waits for onDownloadsIdle.
void ConfigLogic::afterDownload(std::function<void(bool ok)> then) {
    if (!then) return;
    if (pendingDownloads() == 0) return then(m_lastDownloadOk);
    m_afterDownload.push_back(std::move(then));
}

int ConfigLogic::pendingDownloads() const { return m_downloader ? m_downloader->pending() : 0; }

// Only failures leave a trace: one failed file marks the whole round as failed, however many
// others arrived.
void ConfigLogic::onDownloadResult(bool ok, const std::string& fileName, const std::string& error) {
    if (ok) return;
    m_downloadFailed = true;
    // The old file, if any, is still in place; reading it or showing the retry box is up to readAllConfig.
    engine::log(engine::LogLevel::Warn, "ConfigLogic: download of %s failed: %s", fileName.c_str(), error.c_str());
}

void ConfigLogic::onDownloadsIdle() {
    m_lastDownloadOk = !m_downloadFailed;
    // A waiter may queue another round and wait again.
    auto waiting = std::move(m_afterDownload);
    m_afterDownload.clear();
    for (auto& then : waiting) then(m_lastDownloadOk);
}

// The 1.5 s wait is an action of the running scene, so without a scene no download is started.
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

void ConfigLogic::versionOver(engine::Dictionary* reply) {
    // A non-zero code ends here: the known resource version stays as it was and no download
    // follows.
    if (const int ret = ReplyValues::integer(reply, "ret"); ret != 0) {
        engine::log(engine::LogLevel::Warn, "version: 系统错误(错误码%d)", ret);
        return;
    }
    Global::instance()->resourceVersion = ReplyValues::text(reply, "v");
    toSence();
}

// Downloads, the version file and the bundle read all go through this choice, which keeps the
// writing and the reading side on the same folder.
std::string ConfigLogic::writableFolder() {
    const std::string& hub = Global::instance()->writablePath;
    if (hub.empty()) return engine::FileUtils::getInstance()->getWritablePath();
    return hub;
}

// True when the stored version text differs from the server's. This is a comparison for equality,
// not for order, so an older and a newer local version both count as different. On a first start
// "0.0" is written and compared, so a server version of "1.2" gives true.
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

// A file that cannot be read gives an empty text, which holds no bundle and so leads readAllConfig
// to the retry box.
std::string ConfigLogic::readFile(const std::string& name) {
    if (auto data = engine::FileUtils::getInstance()->getFileData(writableFolder() + name)) return std::move(*data);
    engine::log(engine::LogLevel::Warn, "ConfigLogic::readFile open file %s failed", name.c_str());
    return std::string();
}

// ---- loading ----

std::string ConfigLogic::bundleProblem(std::string_view text) {
    // Looks only at the kinds of the top-level members, not at the rows inside. The returned text
    // ends up in the downloader's error; an empty one lets the file be replaced.
    const auto kinds = JsonDictCodec::memberKinds(text, JsonDictCodec::Limits{});
    if (!kinds) return "not one JSON object";
    for (const char* section : kRequiredSections) {
        const auto found = kinds->find(section);
        if (found == kinds->end()) return std::string("no \"") + section + "\" section";
        if (found->second != JsonDictCodec::Kind::Array)
            return std::string("the \"") + section + "\" section is no list";
    }
    return {};
}

bool ConfigLogic::readAllConfig() {
    // The tables are filled once per instance, so row pointers handed out after the load stay
    // valid. A bundle downloaded later is not read by this instance.
    if (m_loaded) return true;
    // Each reader with the sections it reads, in reading order.
    using Reader = void (ConfigLogic::*)(ConfigSections&, Tables&);
    // The section names serve the whole-text read, which removes them from the bundle after their
    // reader has run. A section needed by two readers would therefore have to be listed with the
    // later one only.
    static const std::pair<Reader, std::vector<const char*>> kReaders[] = {
        {&ConfigLogic::readBuildConfig, {"build"}},
        {&ConfigLogic::readSceneConfig, {"scene"}},
        {&ConfigLogic::readFashionConfig, {"fashion"}},
        {&ConfigLogic::readLandConfig, {"land"}},
        {&ConfigLogic::readDrinkCf, {"drinks"}},
        {&ConfigLogic::readItemConfig, {"item"}},
        {&ConfigLogic::readLangConfig, {"lang"}},
        {&ConfigLogic::readDrinkRank, {"drinkRank"}},
        {&ConfigLogic::readPlayerConfig, {"player"}},
        {&ConfigLogic::readTaskConfig, {"task"}},
        {&ConfigLogic::readDailyConfig, {"dailytask"}},
        {&ConfigLogic::readPartyConfig, {"partyEvent"}},
        {&ConfigLogic::readLoginConfig, {"loginReward"}},
        {&ConfigLogic::readDrinkConfig, {"drinkConfig"}},
        {&ConfigLogic::readMusicConfig, {"music"}},
        {&ConfigLogic::readLvConfig, {"lvReward"}},
        {&ConfigLogic::readEmployeeConfig, {"employee"}},
        {&ConfigLogic::readTipConfig, {"loadPoint"}},
        {&ConfigLogic::readEventConfig, {"event"}},
        {&ConfigLogic::readVipConfig, {"vip"}},
        {&ConfigLogic::readEvent3Config, {"event3"}},
        {&ConfigLogic::readEvent7Config, {"event7"}},
        {&ConfigLogic::readSecWorkConfig, {"secWork"}},
        {&ConfigLogic::readSecretaryConfig, {"secretary"}},
        {&ConfigLogic::readLineReward, {"lineReward"}},
        {&ConfigLogic::readStarCardConfig, {"cardLvConfig", "cardConfig"}},
        {&ConfigLogic::readStarCardRankConfig, {"cardRankConfig"}},
    };
    // The load comes once: the parse buffers go with it, so the tables are all it leaves behind.
    struct ReleaseParseBuffers {
        // Declared before the text, the members and the bundle, so it is destroyed after them, on
        // every return path.
        ~ReleaseParseBuffers() { JsonDictCodec::releaseThreadBuffers(); }
    } releaseAfter;
    std::string text = readFile(kBundleName);
    {
        // In place where the text splits cleanly: rows go to the readers as they are parsed, a piece of
        // a section at a time, and no container is built for them. At any doubt the text is read whole
        // below, which judges and reports it as always.
        JsonDictCodec::ObjectMembers members(text);
        // The same demand as in the loop over the parsed bundle below. Failing it here shows no
        // box yet; it only sends the text on to the whole read.
        const bool required = std::all_of(std::begin(kRequiredSections), std::end(kRequiredSections),
                                          [&](const char* section) { return members.holdsArray(section); });
        if (members.split() && members.count() > 0 && required) {
            ConfigRecord::ReadReport report;
            // The readers fill a separate set, so a failure halfway leaves m_tables untouched and
            // the partly filled set is dropped at the end of this block.
            auto fresh = std::make_unique<Tables>();
            MemberSections sections(members);
            for (const auto& entry : kReaders) {
                (this->*entry.first)(sections, *fresh);
                if (sections.failed()) break;
            }
            // Sections without a reader are checked as well, so the quick path does not accept a
            // text with a broken member that no reader would have noticed.
            if (!sections.failed() && members.checkUnread()) {
                // The complete set replaces the old one in a single step; no lookup can see a mix
                // of the two.
                m_tables = std::move(fresh);
                m_loaded = true;
                return true;
            }
            // Some member does not parse: the whole-text read reports it.
            report.discard();
        }
    }
    // Starts again from the full text and with new tables; nothing from the attempt above is
    // reused.
    engine::RefPtr<engine::Dictionary> bundle = JsonDictCodec::deserializeAsConstChar(text.c_str());
    // The text is needed only until it is parsed.
    std::string().swap(text);
    // An empty object is treated like a text that does not parse, since neither can fill a table.
    if (!bundle || bundle->count() == 0) {
        show_retry_message_box(kDefaultRetryText);
        return false;
    }
    // A bundle without what every club needs would leave the game running on empty tables.
    for (const char* section : kRequiredSections) {
        // Tested before any reader runs, because a reader takes a missing section for an empty one
        // and would not complain.
        if (!dynamic_cast<const engine::Array*>(bundle->objectForKey(section))) {
            engine::log(engine::LogLevel::Error, "ConfigLogic: the bundle lacks its \"%s\" list", section);
            show_retry_message_box(kDefaultRetryText);
            return false;
        }
    }
    ConfigRecord::ReadReport report;
    auto fresh = std::make_unique<Tables>();
    // A section is let go once read, so the parsed bundle shrinks while the tables grow.
    BundleSections sections(bundle.get());
    for (const auto& [reader, names] : kReaders) {
        (this->*reader)(sections, *fresh);
        // One reader takes two sections, hence the inner loop. They go only after it has returned,
        // as it may need both at the same time.
        for (const char* name : names) bundle->removeObjectForKey(name);
    }
    m_tables = std::move(fresh);
    m_loaded = true;
    return true;
}

// ---- retry box ----

void ConfigLogic::show_retry_message_box(const std::string& text) {
    presentRetryBox(text.empty() ? std::string(kDefaultRetryText) : text);
}

void ConfigLogic::presentRetryBox(const std::string& text) {
    engine::log(engine::LogLevel::Warn, "ConfigLogic retry box: %s", text.c_str());
    engine::appendRecent(m_shownRetryBoxes, text);
    // The two names are the notifications this object observes, so the buttons lead to
    // on_retry_confirm_ok and on_retry_confirm_cancel.
    Global::showMessageBox(CommonMessage::createWithMessage(text, kRetryOk, kRetryCancel));
}

void ConfigLogic::on_retry_confirm_ok(engine::Ref*) {
    // Done before the version check starts, so this object no longer reacts to answers given
    // during the new round.
    stopObservingRetry();
    engine::log(engine::LogLevel::Info, "ConfigLogic: retry confirmed");
    // The version file, the packs and the configuration are fetched again.
    Navigator::get().toVersionCheck();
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

Music* ConfigLogic::getMusicByCode(const std::string& code) const {
    return ConfigParts::song(m_tables->musics->objectForKey(code));
}

TaskConfig* ConfigLogic::getTaskConfigByCode(const std::string& code) const {
    return rowAt<TaskConfig>(m_tables->tasks.get(), code);
}

// Daily tasks share the row type with the ordinary ones but have their own table, so a code found
// here need not be known to getTaskConfigByCode.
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

// One row per drink and level under a joined text key: code "a" at level 3 is looked up as "a_3".
DrinkCf* ConfigLogic::getDrinkCf(const std::string& code, int level) const {
    return rowAt<DrinkCf>(m_tables->drinks.get(), code + "_" + std::to_string(level));
}

DrinkRank* ConfigLogic::getDrinkRank(int rank, int level) const {
    return rowAt<DrinkRank>(m_tables->drinkRanks.get(), joinKey(rank, level));
}

DrinkConfig* ConfigLogic::getDrinkConfig(int rank, int level) const {
    // Two ints of up to 11 characters each, the underscore and the terminator need 24 bytes, so 32
    // always suffice. Rank 2 at level 5 gives "2_5".
    char key[32];
    std::snprintf(key, sizeof key, "%d_%d", rank, level);
    return rowAt<DrinkConfig>(m_tables->drinkConfigs.get(), key);
}

// The pair counts in either order: (2, 5) also finds a row stored for (5, 2). If both are stored,
// the order given by the caller wins.
LandConfig* ConfigLogic::getLandConfig(int a, int b) const {
    if (LandConfig* row = rowAt<LandConfig>(m_tables->lands.get(), joinKey(a, b))) return row;
    return rowAt<LandConfig>(m_tables->lands.get(), joinKey(b, a));
}

// ---- lookups with a fallback or a made result ----

Lang* ConfigLogic::getLangByCode(const std::string& code) const {
    // Never null: an unknown code gets a made row whose name and description are the code itself,
    // so callers can show it without a test. That row is not put in the table and is autoreleased,
    // so a caller that keeps it has to retain it.
    if (Lang* row = rowAt<Lang>(m_tables->langs.get(), code)) return row;
    auto* made = new Lang();
    made->code = code;
    made->name = code;
    made->desc = code;
    made->autorelease();
    return made;
}

PartyDrink* ConfigLogic::getPartyDrinkByCode(const std::string& code) const {
    return ConfigParts::asPartyDrink(ConfigParts::partyDrink(m_tables->parties->objectForKey(code)));
}

namespace {
// Lists go out autoreleased, as the engine's containers do, so a caller may iterate the result directly.
engine::Array* handOut(engine::RefPtr<engine::Array> list) {
    // The parameter drops its reference on return; the extra one taken here keeps the list alive
    // until the autorelease pool lets it go.
    list->retain();
    list->autorelease();
    return list.get();
}
}  // namespace

engine::Array* ConfigLogic::getPartyDrinks() const {
    engine::RefPtr<engine::Array> list = ConfigRecord::newList();
    // The result follows this fixed order. A missing row is logged and left out, so the list can
    // be shorter than three and its index does not identify the drink.
    for (const char* code : {"300001", "300002", "300003"}) {
        if (engine::Ref* drink = ConfigParts::partyDrink(m_tables->parties->objectForKey(code))) list->addObject(drink);
        else engine::log(engine::LogLevel::Warn, "ConfigLogic: no party row %s", code);
    }
    return handOut(list);
}

int ConfigLogic::getPartyDrinkPay(const std::string& param) const {
    return ConfigParts::partyDrinkPay(m_tables->partyDrinks->objectForKey(param));
}

// Tips are keyed from 1 to n, so the remainder is shifted by one: with 5 tips a draw of 12 gives
// 12 % 5 + 1 = 3. The early return for an empty table also prevents a division by zero.
std::string ConfigLogic::getRandTip() const {
    const unsigned int n = m_tables->tips->count();
    if (n == 0) return std::string();
    // A non-negative draw, as lrand48 gives.
    const std::uint32_t r = engine::Random::next() & 0x7fffffffu;
    const auto* tip =
        dynamic_cast<const engine::String*>(m_tables->tips->objectForKey(static_cast<std::intptr_t>(r % n + 1)));
    return tip ? tip->getString() : std::string();
}

// ---- lists ----

engine::Array* ConfigLogic::getAllScene() const {
    engine::RefPtr<engine::Array> list = ConfigRecord::newList();
    // Goes through levels 1 to the row count in rising order, whatever the table's own order. This
    // relies on the levels being numbered from 1 without gaps.
    const int count = static_cast<int>(m_tables->scenes->count());
    for (int level = 1; level <= count; ++level)
        if (SceneConfig* row = getSceneConfigByLevel(level)) list->addObject(row);
    return handOut(list);
}

engine::Array* ConfigLogic::getAllMuscis() const {
    engine::RefPtr<engine::Array> list = ConfigRecord::newList();
    // Entries without a song are left out. The list holds the stored entries themselves, whereas
    // getMusicByCode returns what ConfigParts::song makes of one.
    for (const auto& element : *m_tables->musics)
        if (ConfigParts::song(element.getObject())) list->addObject(element.getObject());
    return handOut(list);
}

engine::Array* ConfigLogic::getAllTask() const {
    return handOut(listRows<TaskConfig>(m_tables->tasks.get(), [](TaskConfig*) { return true; }));
}

engine::Array* ConfigLogic::getAllLogins() const {
    // A copy of the list, so a caller may sort or shorten it without changing the table; the rows
    // are shared.
    engine::RefPtr<engine::Array> list = ConfigRecord::newList();
    list->addObjectsFromArray(m_tables->loginRewards.get());
    return handOut(list);
}

// Type -1 stands for every type. Rows not on sale are left out in either case.
engine::Array* ConfigLogic::getShopItems(int type) const {
    return handOut(listRows<ItemConfig>(
        m_tables->items.get(), [&](ItemConfig* r) { return r->sale == 1 && (type == -1 || r->type == type); }));
}

engine::Array* ConfigLogic::getShopHotItems() const {
    return handOut(
        listRows<ItemConfig>(m_tables->items.get(), [](ItemConfig* r) { return r->sale == 1 && r->hot == 1; }));
}

engine::Array* ConfigLogic::getShopCommendItems() const {
    return handOut(
        listRows<ItemConfig>(m_tables->items.get(), [](ItemConfig* r) { return r->sale == 1 && r->commend == 1; }));
}

engine::Array* ConfigLogic::getShopDiscountItems() const {
    return handOut(
        listRows<ItemConfig>(m_tables->items.get(), [](ItemConfig* r) { return r->sale == 1 && r->discount > 0; }));
}

// Takes the flag of a stored row by reference, so the setting lasts until the next listing. A row
// fetched by its code shows what the last listing left: with the flag set, a build price of 99 is
// asked as 99 / 2 = 49.
void ConfigLogic::followDiscount(bool& discounted) {
    // Only the flag follows the switch; the price is derived from it when read.
    discounted = Global::instance()->shopDiscountOn;
}

// Only rows priced in coins (buytype 1). The flag is refreshed after the filter, so rows that are
// not listed keep theirs.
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
        // Rows sold for gold are listed too, but their flag is left alone, so the discount switch
        // does not reach them.
        if (r->buytype == 1) followDiscount(r->discounted);
        return true;
    }));
}

// The discount applies here to each listed row, with no test of a currency as in the build lists.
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

// The player's event ids come as a list in text form, and the result keeps their order. Ids
// without a row are skipped. The array is made autoreleased, so it does not need handOut.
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
// This and the other whole-table getters hand out the live table, not a copy, so a change made to
// it shows in later lookups.
engine::Dictionary* ConfigLogic::getSecWorkConfig() const { return m_tables->secWorks.get(); }
engine::Dictionary* ConfigLogic::getAllStarCardConfig() const { return m_tables->starCards.get(); }
engine::Dictionary* ConfigLogic::getAllStarCardRankConfig() const { return m_tables->starCardRanks.get(); }
engine::Dictionary* ConfigLogic::getDrinkCodeSet() const { return m_tables->drinkCodes.get(); }
engine::Dictionary* ConfigLogic::getBuildTypeGroups() const { return m_tables->buildTypes.get(); }

// ---- event days ----

std::string ConfigLogic::todayText() const {
    // A four-digit year gives 10 characters, 11 with the terminator. The day comes from the
    // server's time, not the device clock, and a failed format gives an empty text.
    char text[12];
    if (TimeUtil::timeFormat(text, sizeof text, "%Y-%m-%d", static_cast<std::time_t>(Global::instance()->serverTime)) ==
        0)
        return std::string();
    return text;
}

Event3Config* ConfigLogic::getEvent3Config() const {
    const std::string today = todayText();
    return today.empty() ? nullptr : rowAt<Event3Config>(m_tables->event3.get(), today);
}

// The position counts from 1 in table order: a match on the third entry gives 3. It is -1 when no
// row is dated today.
int ConfigLogic::getEvent3CurDay() const {
    const std::string today = todayText();
    int position = 0;
    for (const auto& element : *m_tables->event3) {
        ++position;
        const auto* row = dynamic_cast<const Event3Config*>(element.getObject());
        // Without the test for an empty text, a row with an empty day would match when the date
        // could not be formatted.
        if (row && !today.empty() && row->day == today) return position;
    }
    return -1;
}

Event7Config* ConfigLogic::getEvent7Config() const {
    const int days = Global::instance()->loginDays;
    // From the seventh day on the last row stays in use: 3 login days give row 3, 9 give row 7. A
    // count without a row gives null.
    return rowAt<Event7Config>(m_tables->event7.get(), days > 7 ? 7 : days);
}

// Clears the mark on the stored rows themselves, so lists handed out earlier show it as well.
void ConfigLogic::clealFashions() {
    forEachStored<FashionConfig>(m_tables->fashions.get(), [](FashionConfig* r) { r->owned = false; });
}

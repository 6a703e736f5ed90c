// The configuration tables: fetching and reading "all.json" once, and every lookup on its tables.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "shell/hub/BaseLogic.h"
#include "shell/hub/Singleton.h"

class BuildConfig;
class ConfigDownloader;
class ConfigSections;
class DrinkCf;
class DrinkConfig;
class DrinkRank;
class EmployeeConfig;
class Event3Config;
class Event7Config;
class FashionConfig;
class ItemConfig;
class LandConfig;
class Lang;
class LineRewardConfig;
class LvReward;
class Music;
class PartyDrink;
class PlayerConfig;
class SceneConfig;
class StarCardConfig;
class StarCardRankConfig;
class TaskConfig;
class VipConfig;

// Main thread only. Row lookups hand out the stored rows themselves (never copies) or null; list
// lookups give a new list of stored rows in table order, which is the order of the rows in the file
// (a later row with the same key replaces the earlier one and moves to the end).
//
// The shop discount switch of the hub never changes a stored price: a list that passes a row whose
// price follows the switch sets the row's discounted flag to the switch, and the shop reads the price
// through BuildConfig::currentPrice and FashionConfig::currentCash.
class ConfigLogic : public BaseLogic, public Singleton<ConfigLogic> {
public:
    static constexpr const char* kBundleName = "all.json";
    static constexpr const char* kRetryOk = "CHECK_VERSION_RETRY_OK";
    static constexpr const char* kRetryCancel = "CHECK_VERSION_RETRY_CANCEL";
    static constexpr const char* kDefaultRetryText = "配置文件下载失败";
    // The sections a bundle must hold, each a list, to be taken: without them no club can be shown.
    static constexpr const char* kRequiredSections[] = {"build", "scene", "drinks", "item", "lang", "player"};
    // The overall deadline of one bundle download (a server that drips bytes fails it).
    static constexpr long kDownloadDeadlineSeconds = 120;

    // Why a bundle text cannot be taken ("" when it can): not one JSON object within the reader's limits,
    // or a required section missing or no list. Safe on any thread; the download checks with it before
    // the file replaces the one in place.
    static std::string bundleProblem(std::string_view text);

    // The singleton, built on the first call.
    static ConfigLogic* create();
    // Installs the handler of every reply of the requests this logic sends; the shell runs it once at start-up.
    static void installReplies();

    // ---- download and loading ----

    // Queues every file of the file list for download from the hub's configuration address into the
    // writable folder, then reports that the start-up progress may begin ("startProgress"). With no
    // address yet (the start, before the gate has answered) nothing is queued.
    void downAllConfig();
    // Runs then(ok) once on the main thread when the downloads now queued have all ended, ok when every
    // one arrived; at once with the last result when none is queued.
    void afterDownload(std::function<void(bool ok)> then);
    // Calls downAllConfig 1.5 s later, timed on the running scene.
    void toSence();
    // The "version" reply: its "v" becomes the hub's resource version, then toSence. Nobody waits on the
    // request, so a refusal is only logged and the version stays.
    void versionOver(engine::Dictionary* reply);
    // True when the local "version.txt" differs from the hub's resource version; a missing file is
    // created holding "0.0".
    bool readVersion();
    // The whole named file of the writable folder; "" (and a log line) when it cannot be read.
    std::string readFile(const std::string& name);
    // Reads "all.json" into the tables once; true at once when already loaded. A missing, damaged or
    // empty bundle, or one without a required section, shows the retry box and returns false, and the
    // tables stay as they were: the sections are read into fresh tables that replace the old ones only
    // when the whole read is done. Fields of the wrong kind are reported once for the read.
    bool readAllConfig();
    bool isLoaded() const { return m_loaded; }
    // Shows the configuration retry box; an empty text is replaced by the default text.
    void show_retry_message_box(const std::string& text);
    void on_retry_confirm_ok(engine::Ref* sender);
    void on_retry_confirm_cancel(engine::Ref* sender);

    // Download state (main thread): addresses still on their way, and whether every address of the
    // last download arrived whole and was taken. A finished download posts nothing: the reading is left to the start-up
    // flow, which calls readAllConfig when it moves on to login.
    int pendingDownloads() const;
    bool lastDownloadSucceeded() const { return m_lastDownloadOk; }
    // The overall deadline and low-speed time of later downloads (tests shorten them).
    void setDownloadTimeouts(long deadlineSeconds, long lowSpeedSeconds);

    // ---- row lookups (null when absent) ----
    BuildConfig* getBuildConfigByCode(const std::string& code) const;
    ItemConfig* getItemConfig(const std::string& code) const;
    FashionConfig* getFashionConfigByCode(const std::string& code) const;
    Music* getMusicByCode(const std::string& code) const;
    TaskConfig* getTaskConfigByCode(const std::string& code) const;
    TaskConfig* getDailyConfigByCode(const std::string& code) const;
    // key: card code, level and rank formatted "%s_%d_%d" by the caller.
    StarCardConfig* getStarCardConfigByCode(const std::string& key) const;
    PlayerConfig* getPlayerConfigByLevel(int level) const;
    SceneConfig* getSceneConfigByLevel(int level) const;
    VipConfig* getVipConfig(int level) const;
    LvReward* getLvRewardByLv(int level) const;
    EmployeeConfig* getEmployeeConfig(int level) const;
    StarCardRankConfig* getStarCardRankConfigByRank(int rank) const;
    LineRewardConfig* getLineRewardByIndex(int index) const;
    DrinkCf* getDrinkCf(const std::string& code, int level) const;
    DrinkRank* getDrinkRank(int rank, int level) const;
    DrinkConfig* getDrinkConfig(int rank, int level) const;
    // The row stored under "a_b", else the one under "b_a".
    LandConfig* getLandConfig(int a, int b) const;

    // ---- lookups with a fallback or a made result ----

    // The stored row, or a new autoreleased row whose code, name and desc are the code itself.
    Lang* getLangByCode(const std::string& code) const;
    // A new autoreleased party drink from the party row of the code, named from the language table.
    PartyDrink* getPartyDrinkByCode(const std::string& code) const;
    // "num" of the first entry of the "pay" list of the party drink row stored under param; 0 when none.
    int getPartyDrinkPay(const std::string& param) const;
    // A random tip of the tip table (codes 1 to n); "" when there is none.
    std::string getRandTip() const;

    // ---- lists (a new autoreleased list of the stored rows) ----
    // Keep the result in a variable before iterating: in `for (x : *getAllTask())` the list is gone
    // before the loop body runs.
    engine::Array* getAllScene() const;
    engine::Array* getAllMuscis() const;
    engine::Array* getAllTask() const;
    engine::Array* getAllLogins() const;
    // Item rows on sale of one shop type, or of any type for -1.
    engine::Array* getShopItems(int type) const;
    engine::Array* getShopHotItems() const;
    engine::Array* getShopCommendItems() const;
    engine::Array* getShopDiscountItems() const;
    // Furniture rows on sale with buytype 1 of the type; each follows the discount switch.
    engine::Array* getShopBuilds(const std::string& type) const;
    // Furniture rows on sale of the type; those with buytype 1 follow the discount switch.
    engine::Array* getBuildConfigByType(const std::string& type) const;
    // Outfit rows on sale; each follows the discount switch.
    engine::Array* getFashions() const;
    engine::Array* getFashionsBySex(int sex) const;
    // The event rows named by the own player's events text, in its order; autoreleased.
    engine::Array* getEvents() const;
    // The three party drinks of the rows "300001", "300002" and "300003" (those that exist).
    engine::Array* getPartyDrinks() const;

    // ---- whole tables (the tables themselves) ----
    engine::Dictionary* getSecretaryConfig() const;
    engine::Dictionary* getSecWorkConfig() const;
    engine::Dictionary* getAllStarCardConfig() const;
    engine::Dictionary* getAllStarCardRankConfig() const;
    // Every drink code of the "drinks" table, once each, as key and as text: its keys decide which
    // drinks exist.
    engine::Dictionary* getDrinkCodeSet() const;
    // Furniture type text to the list of "build" rows of that type, in file order.
    engine::Dictionary* getBuildTypeGroups() const;

    // ---- event days ----

    // The three-day event row of the hub's server time as a local date "%Y-%m-%d", or null.
    Event3Config* getEvent3Config() const;
    // The 1-based position in table order of that day's row; -1 when there is none.
    int getEvent3CurDay() const;
    // The seven-day event row of the hub's login-day count, capped at 7; null when none.
    Event7Config* getEvent7Config() const;

    // Clears the owned flag of every outfit row (at each login).
    void clealFashions();

    // The texts of the retry boxes shown so far, oldest first, up to the newest engine::kRecentRecordLimit (tests).
    const std::vector<std::string>& shownRetryBoxes() const { return m_shownRetryBoxes; }

private:
    friend class Singleton<ConfigLogic>;
    struct Tables;

    ConfigLogic();
    ~ConfigLogic() override;

    // The retry box: OK posts the retry name, cancel ends the game; the text is kept for inspection.
    void presentRetryBox(const std::string& text);
    void stopObservingRetry();

    void onDownloadResult(bool ok, const std::string& fileName, const std::string& error);
    void onDownloadsIdle();

    // The section readers, in reading order; each fills its table of `into` from the bundle.
    void readBuildConfig(ConfigSections& bundle, Tables& into);
    void readSceneConfig(ConfigSections& bundle, Tables& into);
    void readFashionConfig(ConfigSections& bundle, Tables& into);
    void readLandConfig(ConfigSections& bundle, Tables& into);
    void readDrinkCf(ConfigSections& bundle, Tables& into);
    void readItemConfig(ConfigSections& bundle, Tables& into);
    void readLangConfig(ConfigSections& bundle, Tables& into);
    void readDrinkRank(ConfigSections& bundle, Tables& into);
    void readPlayerConfig(ConfigSections& bundle, Tables& into);
    void readTaskConfig(ConfigSections& bundle, Tables& into);
    void readDailyConfig(ConfigSections& bundle, Tables& into);
    void readPartyConfig(ConfigSections& bundle, Tables& into);
    void readLoginConfig(ConfigSections& bundle, Tables& into);
    void readDrinkConfig(ConfigSections& bundle, Tables& into);
    void readMusicConfig(ConfigSections& bundle, Tables& into);
    void readLvConfig(ConfigSections& bundle, Tables& into);
    void readEmployeeConfig(ConfigSections& bundle, Tables& into);
    void readTipConfig(ConfigSections& bundle, Tables& into);
    void readEventConfig(ConfigSections& bundle, Tables& into);
    void readVipConfig(ConfigSections& bundle, Tables& into);
    void readEvent3Config(ConfigSections& bundle, Tables& into);
    void readEvent7Config(ConfigSections& bundle, Tables& into);
    void readSecWorkConfig(ConfigSections& bundle, Tables& into);
    void readSecretaryConfig(ConfigSections& bundle, Tables& into);
    void readLineReward(ConfigSections& bundle, Tables& into);
    void readStarCardConfig(ConfigSections& bundle, Tables& into);
    void readStarCardRankConfig(ConfigSections& bundle, Tables& into);

    // The hub's writable folder, or the engine's while the hub has none.
    static std::string writableFolder();
    // Brings a listed row's discounted flag in line with the switch.
    static void followDiscount(bool& discounted);
    std::string todayText() const;

    std::vector<std::string> m_fileList;
    std::unique_ptr<Tables> m_tables;
    bool m_loaded = false;
    std::unique_ptr<ConfigDownloader> m_downloader;
    long m_downloadDeadline = kDownloadDeadlineSeconds;
    long m_downloadLowSpeed = 30;
    bool m_lastDownloadOk = false;
    bool m_downloadFailed = false;
    std::vector<std::function<void(bool ok)>> m_afterDownload;
    std::vector<std::string> m_shownRetryBoxes;
};

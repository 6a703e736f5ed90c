// The version-file update scene: the version file's checks, the pack queue, progress texts, and the packs
// fetched and unpacked from the test game server.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "engine/io/MessageBox.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/ui/ControlButton.h"
#include "login/AutoUpdateLayer.h"
#include "login/LoadOnLayer.h"
#include "login/LoadingByScene.h"
#include "login/NewCheckVersionScene.h"
#include "login/TipGame.h"
#include "login/UpdateContentNode.h"
#include "net/MainThreadEventPump.h"
#include "support/GateTest.h"
#include "support/ZipMaker.h"

namespace fs = std::filesystem;

namespace {

// Runs the update scene against a version file and zip packs served by the local test server, and
// checks what it queues, shows, stores and reports. open() replaces the running scene and waits
// until the version file has been decided on; a test then reads the scene's queue and windows or
// starts the pack job. Download events normally come through the shared event pump, which drain()
// runs by hand, while the send helpers pass made-up events straight to the scene. Timers move with
// step() alone, so replies can be delivered without the scene's delays running out. m_scene must
// name the live scene whenever drain() looks at its downloads, teardown included.
class NewCheckVersionSceneTest : public GateTest {
protected:
    void SetUp() override {
        GateTest::SetUp();
        download_manager::timing limits;
        // No waiting before a single job, so the version file is fetched at once.
        limits.single_job_delay_ms = 0;
        download_manager::set_timing(limits);
        Global* hub = Global::instance();
        hub->versionCheckUrl = server.baseUrl() + "/check_version?server_id=1&client_code_ver=10";
        // A pack's file name is its name here plus the version, so BASE and 1.0.2 give
        // BASE1.0.2.zip. The order is also the order of the queue within a version.
        hub->resourcePacks = {"BASE", "HD"};
    }
    void TearDown() override {
        // Jobs still running report to the pump; let them end while the scene can take them.
        drain([this] { return !m_scene || !m_scene->getDownloads().is_in_progress(); });
        // The timing is shared by all scenes in the process, so the defaults are put back for
        // later tests.
        download_manager::set_timing({});
        GateTest::TearDown();
    }

    static MainThreadEventPump* pump() { return MainThreadEventPump::get_instance(); }
    // Delivers replies and the pump's events, without advancing any timer, until pred() holds.
    static bool drain(const std::function<bool()>& pred) {
        // Each round runs the pump once with zero elapsed time before asking pred(), so download
        // events are handed over while the clock stands still.
        return deliverUntil([&] {
            pump()->scheduleSelectorUpdate(0);
            return pred();
        });
    }

    // The version file the host's version-check address answers; the addresses name this server.
    void putVersion(const std::string& res, const std::string& code = R"([{"version": "10"}])",
                    const std::string& state = R"(, "state": "4")") {
        // The state argument is a ready piece of JSON that begins with its own comma; an empty one
        // leaves the field out. The server address ends in a slash, while the assets and update
        // addresses do not.
        const std::string base = server.baseUrl();
        server.putFile("/version.json", R"({"res": )" + res + R"(, "code": )" + code +
                                            R"(, "server_address": [{"server": ")" + base +
                                            R"(/", "server_json": "x", "server_assets": ")" + base +
                                            R"(/res", "server_update": ")" + base + R"(/update")" + state + "}]}");
    }
    // Shows a new scene in the mode and waits until its version file was decided on.
    NewCheckVersionScene* open(bool mode = true) {
        director()->replaceScene(NewCheckVersionScene::scene(mode));
        // Zero seconds: the new scene takes over without its timers advancing.
        step(0);
        m_scene = shown<NewCheckVersionScene>();
        EXPECT_NE(m_scene, nullptr);
        // ASSERT macros cannot be used in a function that returns a value, so a missing scene is
        // reported above and handed back as null for the caller to check.
        if (!m_scene) return nullptr;
        EXPECT_TRUE(drain([this] { return !m_scene->getDownloads().is_in_progress(); }));
        // Lets work that follows the decision take place, again without moving the clock. Tests
        // that measure delays count from here.
        step(0);
        return m_scene;
    }
    // Stores the version the scene will take as already installed. A test that does not call this
    // is a first install.
    static void installed(const std::string& version) {
        engine::UserDefault::getInstance()->setStringForKey("ver_res", version);
    }
    static std::string installedVersion() { return engine::UserDefault::getInstance()->getStringForKey("ver_res"); }
    // Gives the text of the latest box, or an empty string when none is up, so a comparison fails
    // cleanly instead of reading past the list.
    static std::string lastBox() {
        const std::vector<std::string> texts = runningBoxTexts();
        return texts.empty() ? std::string() : texts.back();
    }
    // Calls the scene directly and not through the pump. The event and the data it points to live
    // on the stack, so they are valid just until the call returns.
    static void send(NewCheckVersionScene* scene, int type, const void* data, int size, int value = 0) {
        SimpleEventObject event(type, data, size, value, 0);
        scene->ProcessEventObject(&event);
    }
    static void sendResult(NewCheckVersionScene* scene, int type, int id, bool ok, int tries = 0) {
        // Zeroed first, so fields that are not set below hold 0 and not leftover bytes.
        ST_DOWNLOAD_RESULT_INFO record{};
        record.id = id;
        record.success = ok ? 1 : 0;
        record.failed_tries = tries;
        send(scene, type, &record, sizeof record);
    }
    static void sendStart(NewCheckVersionScene* scene, const char* name, double offset, double start) {
        ST_START_DOWNLOAD_INFO record{};
        record.resume_offset = offset;
        record.start_time = start;
        // For names shorter than the limit, as those used here, strncpy fills the rest with zeros
        // and so ends the string.
        std::strncpy(record.file_name, name, ST_START_DOWNLOAD_INFO::kNameBytes);
        send(scene, download_manager::kEventFileStart, &record, sizeof record);
    }
    // Times are in milliseconds. received counts the bytes of this transfer alone, without what
    // was on disk before a resume.
    static void sendProgress(NewCheckVersionScene* scene, double now, double received, double total) {
        ST_DOWNLOAD_PROGRESS_INFO record{now, received, total};
        send(scene, download_manager::kEventProgress, &record, sizeof record);
    }
    // A label the layout did not bind shows up as a readable mismatch instead of a crash.
    static std::string text(const engine::LabelTTF* label) { return label ? label->getString() : "<unbound>"; }
    static std::vector<std::string> urls(const vect_file_info& files) {
        std::vector<std::string> out;
        // Address and local name are joined into one string, so a single comparison covers both as
        // well as the order.
        for (const file_info& f : files) out.push_back(f.url + " " + f.local_name);
        return out;
    }
    std::vector<std::string> logTypes() const {
        std::vector<std::string> types;
        // A report without a type gives an empty entry, so it still counts in the comparison.
        for (const RecordedRequest& r : server.requestsNamed("log")) types.push_back(r.params().value("type", ""));
        return types;
    }
    std::string zipBytes(const std::vector<testsupport::ZipEntry>& entries) const {
        // The zip maker writes to a path, so the archive takes a short detour over the disk.
        // Binary mode keeps its bytes unchanged.
        const std::string path = files.folder().path() + "made.zip";
        EXPECT_TRUE(testsupport::makeZip(path, entries));
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        fs::remove(path);
        return bytes.str();
    }

    // Not owned: the director's running scene holds it. A test in which the scene replaces itself
    // has to store the new one here.
    NewCheckVersionScene* m_scene = nullptr;
};

}  // namespace

TEST_F(NewCheckVersionSceneTest, EachFaultOfTheVersionFileEndsInItsRetryBox) {
    struct Case {
        const char* file;
        const char* box;
    };
    const std::string servers = R"("server_address": [{"server": "http://a/"}])";
    // A file with several sections wanting gets the box of the first one. The second case lacks
    // both "res" and "server_address", and its box names the resource versions.
    const std::vector<Case> cases = {
        {"not json", "版本文件解析失败,请检查您的网络后重新下载"},
        {R"({"code": [{"version": "10"}]})", "版本文件中没有资源版本信息,请检查网络后重新进入游戏"},
        {R"({"res": [], "code": [{"version": "10"}]})", "版本文件中资源版本信息为空,请检查网络后重新进入游戏"},
        {R"({"res": [{"version": "1"}]})", "版本文件中没有程序版本资源信息,请检查网络后重新进入游戏"},
        {R"({"res": [{"version": "1"}], "code": []})", "版本文件中程序版本资源信息为空,请检查网络后重新进入游戏"},
        {R"({"res": [{"version": "1"}], "code": [{"version": "10"}]})",
         "版本文件中没有服务器地址信息,请检查网络后重新进入游戏"},
        {R"({"res": [{"version": "1"}], "code": [{"version": "10"}], "server_address": []})",
         "版本文件中服务器地址信息为空,请检查网络后重新进入游戏"},
    };
    Global* hub = Global::instance();
    // A marker value: a rejected file must not have touched the hub's address.
    hub->gameServerUrl = "kept";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        server.putFile("/version.json", c.file);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(lastBox(), c.box);
        EXPECT_EQ(hub->gameServerUrl, "kept");
        EXPECT_EQ(m_scene->getUpdateLayer(), nullptr);
    }
    // A version file that never came: the default text. OK starts a new scene of the same mode.
    sendResult(m_scene, download_manager::kEventRemoteFileOver, NewCheckVersionScene::kVersionJob, false, 5);
    EXPECT_EQ(lastBox(), "连接网关服务器失败，请设置好您的网络后再登录游戏");
    // Kept to be compared with the new scene's address, not to be used, since the replaced scene
    // may be gone by then.
    NewCheckVersionScene* failed = m_scene;
    engine::NotificationCenter::getInstance()->postNotification("CHECK_VERSION_RETRY_OK");
    step(0);
    ASSERT_NE(shown<NewCheckVersionScene>(), nullptr);
    EXPECT_NE(shown<NewCheckVersionScene>(), failed);
    EXPECT_TRUE(shown<NewCheckVersionScene>()->getMode());
    // The retry scene starts its own version download. It becomes the tracked scene so that this
    // job can end before cancelling stops the director.
    m_scene = shown<NewCheckVersionScene>();
    drain([this] { return !m_scene->getDownloads().is_in_progress(); });
    engine::NotificationCenter::getInstance()->postNotification("CHECK_VERSION_RETRY_CANCEL");
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(NewCheckVersionSceneTest, TheFileGivesTheHubItsAddressesInEitherMode) {
    Global* hub = Global::instance();
    // A marker that has to survive a version file without a "state" field.
    hub->serverState = 7;
    putVersion(R"([{"version": "1.0.1"}])", R"([{"version": "10"}])", "");
    installed("1.0.0");
    ASSERT_NE(open(false), nullptr);
    const std::string base = server.baseUrl();
    EXPECT_EQ(hub->gameServerUrl, base + "/zorv.mb");
    // The file's "server_json" is just "x", so this address is built from the server address, as
    // the game server's is.
    EXPECT_EQ(hub->configUrl, base + "/json/");
    EXPECT_EQ(hub->assetUrl, base + "/res");
    EXPECT_EQ(hub->updateUrl, base + "/update");
    EXPECT_EQ(hub->serverState, 7);  // no "state": as it was
    // Address-only mode compares nothing: no window, nothing queued.
    EXPECT_EQ(m_scene->getUpdateLayer(), nullptr);
    EXPECT_TRUE(m_scene->getFiles().empty());

    putVersion(R"([{"version": "1.0.1"}])");
    ASSERT_NE(open(false), nullptr);
    // The state is written as the string "4" in the file and arrives as a number.
    EXPECT_EQ(hub->serverState, 4);
}

TEST_F(NewCheckVersionSceneTest, ANewerProgramIsHandedToTheJavaSide) {
    struct Case {
        // The last entry is the one that counts: a 12 followed by a 10 sends nothing, a 10
        // followed by an 11 sends both messages.
        const char* codes;
        std::vector<platform::PlatformMessage> sent;
    };
    const std::string package = server.baseUrl() + "/update/2/zq.apk";
    const std::vector<Case> cases = {
        {R"([{"version": "12"}, {"version": "10"}])", {}},
        {R"([{"version": "10"}, {"version": "11"}])", {{"newVersionCode", "11", true}, {"updateAPK", package, true}}},
    };
    installed("1.0.0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codes);
        // The list of sent messages outlives a scene, so it is emptied before each case.
        platform::clearSentMessages();
        // The resource list holds a newer version than the installed one in both cases. Without a
        // package to hand over there are packs to queue, which gives the last check its meaning.
        putVersion(R"([{"version": "1.0.0"}, {"version": "1.0.1"}])", c.codes);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(platform::sentMessages(), c.sent);
        // The package goes first: with one handed over, no pack is queued.
        EXPECT_EQ(m_scene->getFiles().empty(), !c.sent.empty());
    }
}

TEST_F(NewCheckVersionSceneTest, PacksAreQueuedFromTheInstalledVersionUpToTheNewest) {
    putVersion(R"([{"version": "1.0.0", "desc": "[\"a\"]"}, {"version": "1.0.1", "desc": "[\"b\"]"},
                   {"version": "1.0.2", "desc": "[\"c\"]"}, {"version": "1.0.3", "desc": "[\"new one\", \"new two\"]"}])");
    installed("1.0.1");
    ASSERT_NE(open(), nullptr);
    const std::string res = server.baseUrl() + "/res/";
    // Two versions lie after the installed 1.0.1, with two packs each, which makes four files.
    // They are ordered by version first, so that newer packs are unpacked over older ones.
    const std::vector<std::string> expected = {
        res + "1.0.2/BASE1.0.2.zip BASE1.0.2.zip", res + "1.0.2/HD1.0.2.zip HD1.0.2.zip",
        res + "1.0.3/BASE1.0.3.zip BASE1.0.3.zip", res + "1.0.3/HD1.0.3.zip HD1.0.3.zip"};
    EXPECT_EQ(urls(m_scene->getFiles()), expected);
    EXPECT_EQ(m_scene->getTargetVersion(), "1.0.3");
    AutoUpdateLayer* window = m_scene->getUpdateLayer();
    ASSERT_NE(window, nullptr);
    UpdateContentNode* notes = window->getNotes();
    ASSERT_NE(notes, nullptr);
    // The notes come from the newest version alone; those of 1.0.2 are left out although its packs
    // are fetched as well.
    EXPECT_NE(findLabel(notes, "new one"), nullptr);
    EXPECT_EQ(findLabel(notes, "c"), nullptr);
    // The waiting layer makes room for the update window.
    EXPECT_FALSE(m_scene->getLoadingLayer()->isVisible());
    EXPECT_TRUE(logTypes().empty());  // not a first install
}

TEST_F(NewCheckVersionSceneTest, AFirstInstallFetchesTheBasePacksAndReportsOnce) {
    Global* hub = Global::instance();
    // No installed version is stored in this test, which is what makes it a first install.
    hub->resourcePacks = {"BASE", "LD"};
    putVersion(R"([{"version": "1.0.0"}, {"version": "1.0.2", "desc": "[\"all\"]"}])");
    ASSERT_NE(open(), nullptr);
    const std::string res = server.baseUrl() + "/res/";
    // The base packs carry version 0.0.0, whatever versions the file lists. The newest listed
    // version, 1.0.2, appears in the report instead.
    EXPECT_EQ(urls(m_scene->getFiles()), (std::vector<std::string>{res + "0.0.0/BASE0.0.0.zip BASE0.0.0.zip",
                                                                   res + "0.0.0/LD0.0.0.zip LD0.0.0.zip"}));
    EXPECT_TRUE(hub->firstInstall);
    ASSERT_TRUE(settle(2));  // the version file, then the report
    ASSERT_EQ(server.requestsNamed("log").size(), 1u);
    const nlohmann::ordered_json report = server.requestsNamed("log")[0].params();
    EXPECT_EQ(report["type"], "install");
    EXPECT_EQ(report["version"], "1.0.2");
    EXPECT_EQ(report["device"], "android");
    EXPECT_EQ(report["platform"], "2");
    // This stored flag, and not the installed version, is what keeps the next start from reporting
    // again.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("install"));

    // The next start (still nothing installed) queues the same packs but reports nothing more.
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(m_scene->getFiles().size(), 2u);
    // The third request is the second start's version file. The result is not asserted, as the
    // count of reports below decides.
    settle(3);
    EXPECT_EQ(server.requestsNamed("log").size(), 1u);
}

TEST_F(NewCheckVersionSceneTest, NothingToFetchGoesOnToTheLoginAfterOneSecond) {
    ASSERT_TRUE(loadConfig(R"({"lang": []})"));
    // The newest installed: no window, the loading scene of the login after 1 s.
    putVersion(R"([{"version": "1.0.0"}, {"version": "1.0.3"}])");
    installed("1.0.3");
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(m_scene->getUpdateLayer(), nullptr);
    // Just short of the one-second delay; the 0.2 s that follow bring it to 1.1 s.
    step(0.9f);
    EXPECT_NE(shown<NewCheckVersionScene>(), nullptr);
    step(0.2f);
    // The replacement asked for by the timer takes effect here.
    step(0);
    EXPECT_NE(shown<LoadingByScene>(), nullptr);

    // An installed version the list does not know: the window opens with nothing queued, and its end
    // step follows.
    installed("0.9");
    ASSERT_NE(open(), nullptr);
    ASSERT_NE(m_scene->getUpdateLayer(), nullptr);
    // With 0.9 not in the list there is no place to start from, so nothing is queued although
    // newer versions exist.
    EXPECT_TRUE(m_scene->getFiles().empty());
    EXPECT_EQ(text(m_scene->getLoadingLayer()->getTipLabel()), "进入游戏");
    step(1.1f);
    EXPECT_TRUE(runningBoxTexts().empty());
    // There is no box after 1.1 s; another 1.6 s bring it and mark the window as finished.
    step(1.6f);
    EXPECT_EQ(lastBox(), "资源更新完毕，是否进入游戏。");
    EXPECT_TRUE(m_scene->getUpdateLayer()->isFinished());
}

TEST_F(NewCheckVersionSceneTest, ProgressShowsSpeedOnlyAfterASecondAndNeverDividesByZero) {
    putVersion(R"([{"version": "1.0.0"}, {"version": "1.0.1"}])");
    installed("1.0.0");
    ASSERT_NE(open(), nullptr);
    AutoUpdateLayer* window = m_scene->getUpdateLayer();
    ASSERT_NE(window, nullptr);
    engine::ProgressTimer* bar = window->getProgressBar();
    ASSERT_NE(bar, nullptr);

    // Marks 1000 ms as the start of the first file; elapsed time is counted from there.
    sendStart(m_scene, "BASE1.0.1.zip", 0, 1000);
    EXPECT_EQ(text(window->getStateLabel()), "基础资源 (1/2)");
    // 500 of 100000 bytes is half a percent, which shows as 0 on the bar. The size is 100000 /
    // 1024 = 97.6, cut to 97kb.
    sendProgress(m_scene, 1500, 500, 100000);
    EXPECT_EQ(text(window->getSpeedLabel()), "");  // 500 ms gathered
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
    EXPECT_EQ(text(window->getSizeLabel()), "97kb");
    // The announced total is stored under the file's name.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("BASE1.0.1.zip"), 100000);
    sendProgress(m_scene, 2200, 55000, 100000);  // 1200 ms, 55000 bytes: 45 bytes/ms
    // 55000 / 1200 is 45.8, cut to 45. The 45000 bytes left at 45 bytes per ms take 1000 ms, shown
    // as 1 second.
    EXPECT_EQ(text(window->getSpeedLabel()), "45kb/s   (剩余 1 秒)");
    EXPECT_FLOAT_EQ(bar->getPercentage(), 55);
    // More received than announced: ignored.
    sendProgress(m_scene, 2300, 200000, 100000);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 55);
    // The stored total is written once.
    sendProgress(m_scene, 2400, 60000, 90000);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("BASE1.0.1.zip"), 100000);

    // A resumed file: the part on disk counts in the percentage.
    sendStart(m_scene, "HD1.0.1.zip", 1000, 3000);
    EXPECT_EQ(text(window->getStateLabel()), "高清资源 (2/2)");
    // 1000 bytes on disk plus 500 received, out of 1000 plus 1000, gives 75%. The bar moves after
    // 100 ms already; the one-second wait concerns the speed text.
    sendProgress(m_scene, 3100, 500, 1000);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 75);
    // Nothing on disk and nothing to receive: done, not a division by zero.
    sendStart(m_scene, "LD1.0.1.zip", 0, 4000);
    // This is the third start with two files queued, yet the counter stops at the number of files.
    EXPECT_EQ(text(window->getStateLabel()), "低清资源 (2/2)");
    // 1100 ms have passed, so the speed is due. With 0 bytes it reads 0kb/s and the remaining time
    // is left out.
    sendProgress(m_scene, 5100, 0, 0);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    EXPECT_EQ(text(window->getSpeedLabel()), "0kb/s");

    // Retry texts name the job and its count; other ids change nothing.
    sendResult(m_scene, NewCheckVersionScene::kEventRetrying, NewCheckVersionScene::kVersionJob, false, 3);
    EXPECT_EQ(text(window->getStateLabel()), "连接网关服务器下载更新资源信息失败,重试第3次......");
    sendResult(m_scene, NewCheckVersionScene::kEventRetrying, NewCheckVersionScene::kConfigJob, false, 2);
    EXPECT_EQ(text(window->getStateLabel()), "下载资源配置失败,重试第2次......");
    sendResult(m_scene, NewCheckVersionScene::kEventRetrying, 9, false, 4);
    EXPECT_EQ(text(window->getStateLabel()), "下载资源配置失败,重试第2次......");
}

TEST_F(NewCheckVersionSceneTest, TwoPacksFromTheServerAreFetchedUnpackedAndOnlyThenStored) {
    const std::string base = server.baseUrl();
    // Stored where the queue will ask for it: the assets address, the version, then the pack's
    // file name.
    server.putFile("/res/1.0.1/BASE1.0.1.zip", zipBytes({{"base/a.txt", "base pack"}}));
    server.putFile("/res/1.0.1/HD1.0.1.zip", zipBytes({{"hd/b.txt", "hd pack"}}));
    putVersion(R"([{"version": "1.0.0"}, {"version": "1.0.1", "desc": "[\"more\"]"}])");
    installed("1.0.0");
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(m_scene->getFiles().size(), 2u);
    AutoUpdateLayer* window = m_scene->getUpdateLayer();
    ASSERT_NE(window, nullptr);

    // The window's button: the game opens and the scene's own pack job starts.
    window->onUpdateVersion(window->getUpdateButton(), engine::kControlEventTouchUpInside);
    EXPECT_EQ(childrenOf<TipGame>(window).size(), 1u);
    // Waits for either outcome, so a failure ends the wait at once; the next line then tells which
    // one it was.
    ASSERT_TRUE(drain([&] { return installedVersion() == "1.0.1" || !runningBoxTexts().empty(); }));
    EXPECT_TRUE(runningBoxTexts().empty());
    EXPECT_EQ(Global::instance()->resourceVersion, "1.0.1");
    EXPECT_TRUE(fs::exists(files.writable() + "base/a.txt"));
    EXPECT_TRUE(fs::exists(files.writable() + "hd/b.txt"));
    // The downloaded zips are deleted once unpacked; just their contents stay.
    EXPECT_FALSE(fs::exists(files.writable() + "BASE1.0.1.zip"));
    EXPECT_FALSE(fs::exists(files.writable() + "HD1.0.1.zip"));
    EXPECT_EQ(text(window->getStateLabel()), "资源解压中......请稍后");
    // Lets the replies to the requests made so far arrive, so the download report is on record
    // before it is read.
    ASSERT_TRUE(settle(server.requestCount()));
    EXPECT_EQ(logTypes(), std::vector<std::string>{"download"});
    // The same two waits as when nothing is queued; the finishing box follows them.
    step(1.1f);
    step(1.6f);
    EXPECT_EQ(lastBox(), "资源更新完毕，是否进入游戏。");
}

TEST_F(NewCheckVersionSceneTest, APackThatFailsKeepsTheInstalledVersion) {
    server.putFile("/res/1.0.1/BASE1.0.1.zip", zipBytes({{"base/a.txt", "base pack"}}));
    putVersion(R"([{"version": "1.0.0"}, {"version": "1.0.1"}])");
    installed("1.0.0");

    // The second pack is missing on the server: the download fails and nothing is unpacked.
    ASSERT_NE(open(), nullptr);
    // Starts the pack job through its notification, without pressing the window's button.
    engine::NotificationCenter::getInstance()->postNotification("UPDATE_START");
    ASSERT_TRUE(drain([&] { return !runningBoxTexts().empty(); }));
    EXPECT_EQ(lastBox(), "资源更新文件下载更新失败,请检查您的网络后重新登录游戏");
    EXPECT_EQ(installedVersion(), "1.0.0");
    // The first pack did come down, but unpacking waits until the whole queue has been fetched, so
    // a broken download leaves the resources as they were.
    EXPECT_FALSE(fs::exists(files.writable() + "base/a.txt"));

    // The second pack is no zip: the first unpacks, the version stays, both downloads are deleted.
    server.putFile("/res/1.0.1/HD1.0.1.zip", "not a zip at all");
    ASSERT_NE(open(), nullptr);
    engine::NotificationCenter::getInstance()->postNotification("UPDATE_START");
    ASSERT_TRUE(drain([&] { return !runningBoxTexts().empty(); }));
    EXPECT_EQ(lastBox(), "解压文件失败,请检查网络后重新进入游戏更新");
    // The first pack's files are already in place, yet neither the stored version nor the hub's
    // moves. The next start therefore queues both packs again.
    EXPECT_EQ(installedVersion(), "1.0.0");
    EXPECT_EQ(Global::instance()->resourceVersion, "0.0.0");
    EXPECT_FALSE(fs::exists(files.writable() + "BASE1.0.1.zip"));
    EXPECT_FALSE(fs::exists(files.writable() + "HD1.0.1.zip"));
}

TEST_F(NewCheckVersionSceneTest, TheNetworkNoticeReloadsTheScene) {
    putVersion(R"([{"version": "1.0.0"}])");
    installed("1.0.0");
    ASSERT_NE(open(false), nullptr);
    // Boxes from earlier steps are dropped so that the count of 1 concerns the notice alone.
    engine::clearShownMessageBoxes();
    NewCheckVersionScene* first = m_scene;
    send(first, NewCheckVersionScene::kEventNetworkFailed, nullptr, 0, 2);
    ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::shownMessageBoxes()[0].text, "网络不稳定，请检查网络连接,5秒后会尝试重连！");
    // The same scene is still shown 1.0 s after the event; by 2.1 s a new one has taken its place,
    // with the address-only mode carried over.
    step(1.0f);
    step(0);
    EXPECT_EQ(shown<NewCheckVersionScene>(), first);
    step(1.1f);
    step(0);
    ASSERT_NE(shown<NewCheckVersionScene>(), first);
    EXPECT_FALSE(shown<NewCheckVersionScene>()->getMode());
    // Teardown waits on this scene's downloads, so it must not be left naming the replaced one.
    m_scene = shown<NewCheckVersionScene>();
}

TEST_F(NewCheckVersionSceneTest, OnlyTheLiveSceneHearsThePump) {
    // The scenes are made but not shown. Creating one is enough to register its layer with the
    // pump, and the later one takes the place.
    engine::RefPtr<engine::Scene> older(NewCheckVersionScene::scene(true));
    auto* olderLayer = dynamic_cast<NewCheckVersionScene*>(older->getChildren()[0]);
    engine::RefPtr<engine::Scene> newer(NewCheckVersionScene::scene(false));
    auto* newerLayer = dynamic_cast<NewCheckVersionScene*>(newer->getChildren()[0]);
    EXPECT_EQ(pump()->get_check_version_scene(), newerLayer);
    older = nullptr;
    // The reference handed out by scene() is still in the autorelease pool, so the scene is
    // destroyed here and not at the line before. Its end must not clear the newer scene's
    // registration.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(pump()->get_check_version_scene(), newerLayer);
    newer = nullptr;
    engine::AutoreleasePool::getInstance()->clear();
    // The registered scene takes itself off the pump when it is destroyed, so the pump is not left
    // with a dangling pointer.
    EXPECT_EQ(pump()->get_check_version_scene(), nullptr);
    (void)olderLayer;
}

TEST_F(NewCheckVersionSceneTest, JavaCallbacksKeepTheFlagAndTellAStartedUpdate) {
    engine::clearShownMessageBoxes();
    // These callbacks are static and run here without a scene. An update that did not start is
    // passed over silently.
    NewCheckVersionScene::onVersionUpdateStarted(false);
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
    NewCheckVersionScene::onVersionUpdateStarted(true);
    ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::shownMessageBoxes()[0].text, "开始进行网络更新版本");
    EXPECT_EQ(engine::shownMessageBoxes()[0].title, "提示");
    NewCheckVersionScene::onVersionUpdateFlag(true);
    EXPECT_TRUE(NewCheckVersionScene::versionUpdateFlag());
    NewCheckVersionScene::onVersionUpdateFlag(false);
    EXPECT_FALSE(NewCheckVersionScene::versionUpdateFlag());
    platform::clearSentMessages();
    // Sends a single message without data, and with the last field false where the package
    // messages have true.
    NewCheckVersionScene::checkNetworkByAndroid();
    EXPECT_EQ(platform::sentMessages(), (std::vector<platform::PlatformMessage>{{"checknetwork", "", false}}));
}

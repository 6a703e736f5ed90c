// The older download queue and version-check scene against the test game server: the queue's skip, resume,
// failure and end rules, its progress records, the debug upload, and the scene's state machine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/MessageBox.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "login/BarMsg.h"
#include "login/CheckVersionScene.h"
#include "login/FileUtils.h"
#include "login/LoadingByScene.h"
#include "login/UIVersionUpdate.h"
#include "platform/PlatformChannel.h"
#include "support/SessionTest.h"
#include "support/ZipMaker.h"

namespace {

// Fixture that points the shared Global at the local test server and drives the real queue and
// scene by hand. FileUtils and CheckVersionScene keep their state in statics (the queue,
// checkScene, over), so it is reset around each test. Downloads run on a worker that reports
// through the main thread: a test has to pump with deliverUntil or step before it reads a result.
class OlderDownloadAndVersionCheckTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        FileUtils::resetForTests();
        CheckVersionScene::over = false;
        Global* hub = Global::instance();
        hub->writablePath = files.writable();
        // The trailing slash matters: version and archive name are appended directly, as in
        // /cfg/1.0.1/BASE1.0.1.zip. updateUrl below has none, because its addresses come out as
        // /apk/2/zq.apk.
        hub->configUrl = server.baseUrl() + "/cfg/";
        hub->versionCheckUrl = server.baseUrl() + "/older/version.json";
        hub->updateUrl = server.baseUrl() + "/apk";
        // Two packs, so each version to fetch yields two archives, BASE before HD.
        hub->resourcePacks = {"BASE", "HD"};
        // Becomes the directory of the program package: the 2 in /apk/2/zq.apk.
        hub->channelId = 2;
        // Starts false so that the fresh install test can see the scene turn it on.
        hub->firstInstall = false;
    }
    void TearDown() override {
        // A worker still fetching reports to the main thread; let it end first.
        EXPECT_TRUE(deliverUntil([] { return !FileUtils::isRunning(); }));
        // One more frame of no length, so that what the worker handed over last is handled before
        // the queue's state is reset.
        step(0);
        FileUtils::resetForTests();
        SessionTest::TearDown();
    }
    static void stepFor(float seconds) {
        // Runs whole frames of 1/60 s. The added 0.5 rounds to the nearest frame; plain truncation
        // would lose one whenever the float product falls just below a whole number. 0.9 s gives
        // 54 frames, 1.02 s gives 61.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) step(1 / 60.f);
    }
    // Copies the addresses still waiting, in queue order. Entries must be engine::String objects.
    static std::vector<std::string> queued() {
        std::vector<std::string> out;
        for (engine::Ref* o : *FileUtils::downloads) out.push_back(dynamic_cast<engine::String*>(o)->getString());
        return out;
    }
    // A null list gives an empty vector, so callers that care whether the list still exists check
    // the pointer itself.
    static std::vector<std::string> names(engine::Array* list) {
        std::vector<std::string> out;
        if (list)
            for (engine::Ref* o : *list) out.push_back(dynamic_cast<engine::String*>(o)->getString());
        return out;
    }
    std::string local(const std::string& name) const {
        return engine::FileUtils::getInstance()->getFileData(files.writable() + name).value_or("<none>");
    }
    // Counts GETs whose path matches exactly; the comparison adds 1 or 0 per recorded request.
    std::size_t gets(const std::string& path) const {
        std::size_t n = 0;
        for (const RecordedRequest& r : server.requests()) n += r.path == path && r.method == "GET";
        return n;
    }
    // Searches every box recorded so far, not just the latest, so a test that checks repeatedly
    // must clear the record between checks.
    static bool networkBoxShown() {
        for (const auto& box : engine::shownMessageBoxes())
            if (box.title == "网络故障" && box.text == "网络不稳定，请检查网络连接,5秒后会尝试重连！") return true;
        return false;
    }
    // First child of the running scene if it is a T, otherwise null, also when there is no scene
    // or it is empty. Tests use it both to reach the layer and to tell which scene is showing.
    template <class T>
    static T* runningLayer() {
        engine::Scene* s = director()->getRunningScene();
        return s && s->getChildrenCount() ? dynamic_cast<T*>(s->getChildren()[0]) : nullptr;
    }
    // Shows a new version-check scene (which reads the version file at once).
    CheckVersionScene* showScene() {
        director()->replaceScene(CheckVersionScene::scene());
        // The replacement takes effect with the next frame; without this step runningLayer would
        // still look at the previous scene.
        step(0);
        return runningLayer<CheckVersionScene>();
    }
    // The code version is wrapped in quotes, while res is pasted in as raw JSON and must be a
    // complete array.
    void putVersionFile(const std::string& code, const std::string& res) {
        server.putFile("/older/version.json", R"({"code":[{"version":")" + code + R"("}],"res":)" + res + "}");
    }
    static std::string setting(const char* key) { return engine::UserDefault::getInstance()->getStringForKey(key); }
};

// A pattern that repeats every 23 bytes, so a resume that writes at the wrong place shows up. With
// seed 'B', byte 500 is 'B' + 17 = 'S', while a download restarted from the beginning would put
// 'B' there.
std::string bytes(std::size_t n, char seed) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(seed + i % 23);
    return s;
}

}  // namespace

// Arguments are the time in ms, the total the server announced and the bytes received. Both sizes
// cover only the rest of a resumed file, so startSize is added: 400 + 1600 = 2000 is the size that
// gets stored.
TEST_F(OlderDownloadAndVersionCheckTest, ProgressRecordsStoreTheWholeSizeFirstAndCarrySpeedAfterASecond) {
    FileUtils::cur_fileName = "BASE1.zip";
    FileUtils::startSize = 400;  // resumed from 400 bytes
    FileUtils::perTime = 0;
    FileUtils::Progress p;
    EXPECT_FALSE(FileUtils::progressStep(10, 0, 0, p)) << "nothing while the total is unknown";
    EXPECT_FALSE(FileUtils::progressStep(10, 1600, 0, p)) << "the first call only stores the size";
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("BASE1.zip"), 2000);
    // Speed stays 0 until more than a second has passed since perTime. At 1200 ms it is 1300 /
    // 1200, cut to 1; at 1300 ms it is 0 again because a new interval has begun. The last step has
    // received all 1600 bytes and yields no record.
    struct Step {
        double now, received;
        bool record;
        int speed;
    } steps[] = {
        {500, 300, true, 0}, {900, 500, true, 0}, {1200, 1300, true, 1}, {1300, 1400, true, 0}, {1400, 1600, false, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.now);
        ASSERT_EQ(FileUtils::progressStep(s.now, 1600, s.received, p), s.record);
        // Without a record p still holds the values of the step before, so there is nothing to
        // compare.
        if (!s.record) continue;
        EXPECT_EQ(p.total, 2000);
        EXPECT_EQ(p.done, 400 + s.received);
        EXPECT_EQ(p.name, "BASE1.zip");
        EXPECT_EQ(p.speed, s.speed);  // 1300 bytes over 1200 ms: 1 byte per ms
    }
}

// a.bin is on disk with 3000 bytes, equal to its stored size, and counts as complete. b.bin has
// 500 of 2000 bytes and no stored size, so it is continued from byte 500.
TEST_F(OlderDownloadAndVersionCheckTest, QueueSkipsCompleteFilesResumesPartOnesAndEndsAtTheScene) {
    const std::string a = bytes(3000, 'a'), b = bytes(2000, 'B');
    server.putFile("/q/a.bin", a);
    server.putFile("/q/b.bin", b);
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "a.bin", a));
    engine::UserDefault::getInstance()->setIntegerForKey("a.bin", 3000);
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "b.bin", b.substr(0, 500)));
    FileUtils::pushDownloads(server.baseUrl() + "/q/a.bin");
    FileUtils::pushDownloads(server.baseUrl() + "/q/b.bin");

    // Never handed to the director, so only the test's reference keeps it alive while checkScene
    // points to it. It has to outlast the worker.
    engine::RefPtr<CheckVersionScene> scene = engine::adopt(new CheckVersionScene());
    FileUtils::checkScene = scene.get();
    ASSERT_TRUE(FileUtils::startDownThread());
    EXPECT_FALSE(FileUtils::startDownThread()) << "one worker at a time";
    ASSERT_TRUE(deliverUntil([&] { return !FileUtils::isRunning() && !scene->getArchives(); }))
        << "the end reaches the scene, whose list of archives is then done";
    EXPECT_EQ(gets("/q/a.bin"), 0u) << "a file of its stored size is not fetched";
    // Asserted before the loop, which would otherwise pass without checking a single header.
    ASSERT_EQ(gets("/q/b.bin"), 1u);
    for (const RecordedRequest& r : server.requests()) {
        if (r.path == "/q/b.bin") {
            EXPECT_EQ(r.header("Range"), "bytes=500-");
        }
    }
    // Equality with the whole of b shows that the 1500 fetched bytes were appended to the 500
    // already there.
    EXPECT_EQ(local("b.bin"), b);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("b.bin"), 2000);
    EXPECT_FALSE(networkBoxShown());
}

TEST_F(OlderDownloadAndVersionCheckTest, EmptyQueuePostsToLoginAndAFailureStopsWithTheRetryBox) {
    watch("tologin");
    ASSERT_TRUE(FileUtils::startDownThread());
    ASSERT_TRUE(deliverUntil([&] { return !posts().empty(); }));
    EXPECT_EQ(posts()[0].name, "tologin");

    // No scene registered: a failure is silent and the queue stops.
    FileUtils::pushDownloads(server.baseUrl() + "/q/missing.bin");
    // Queued behind a file the server doesn't have; it must never be asked for, since a failure
    // stops the queue.
    FileUtils::pushDownloads(server.baseUrl() + "/q/never.bin");
    ASSERT_TRUE(FileUtils::startDownThread());
    ASSERT_TRUE(deliverUntil([] { return !FileUtils::isRunning(); }));
    step(0);
    EXPECT_FALSE(networkBoxShown());
    EXPECT_EQ(gets("/q/never.bin"), 0u);
    EXPECT_EQ(local("missing.bin"), "") << "an error page is not written into the file";

    // With the scene on screen: the box, and the scene again after 5 seconds.
    putVersionFile("10", R"([{"version":"1.0.0"},{"version":"1.0.1"}])");
    // Older than the 1.0.1 on offer, so the scene builds a list of archives whose survival can be
    // checked after the failure.
    engine::UserDefault::getInstance()->setStringForKey("ver_res", "1.0.0");
    CheckVersionScene* first = showScene();
    ASSERT_NE(first, nullptr);
    // Showing the scene has already queued the upgrade's archives. The reset drops them, and the
    // scene must then be registered again by hand, leaving missing.bin as the only download.
    FileUtils::resetForTests();
    FileUtils::checkScene = first;
    FileUtils::pushDownloads(server.baseUrl() + "/q/missing.bin");
    ASSERT_TRUE(FileUtils::startDownThread());
    ASSERT_TRUE(deliverUntil([] { return !FileUtils::isRunning(); }));
    step(0);
    EXPECT_TRUE(networkBoxShown());
    EXPECT_NE(first->getArchives(), nullptr) << "the queue did not end: nothing is unpacked";
    stepFor(5.1f);
    CheckVersionScene* again = runningLayer<CheckVersionScene>();
    EXPECT_NE(again, nullptr);
    // The old pointer is only compared, never followed: its scene may be gone by now.
    EXPECT_NE(again, first);
}

// The address comes from a user setting. Unset, or with a scheme other than http and https, the
// upload returns false before any request is made; the count of 0 covers both refusals.
TEST_F(OlderDownloadAndVersionCheckTest, UploadSendsNothingWithoutAnAddress) {
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "build.json", "{\"b\":1}"));
    EXPECT_FALSE(FileUtils::uploadFile());
    engine::UserDefault::getInstance()->setStringForKey(FileUtils::kUploadSetting, "file:///etc/passwd");
    EXPECT_FALSE(FileUtils::uploadFile()) << "only http and https";
    EXPECT_EQ(server.requestCount(), 0u);
    engine::UserDefault::getInstance()->setStringForKey(FileUtils::kUploadSetting, server.baseUrl() + "/debug/up");
    EXPECT_TRUE(FileUtils::uploadFile());
    // Read straight after the call with no pumping, so uploadFile must have finished sending by
    // the time it returns.
    const std::vector<RecordedRequest> all = server.requests();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].method, "PUT");
    EXPECT_EQ(all[0].path, "/debug/up");
    EXPECT_EQ(all[0].body, "{\"b\":1}");
}

// The program version is judged before the resources: the HD row has no installed version, yet
// gets the package and queues nothing. Code version 10 counts as current, 11 and 12 as new. A res
// version such as "../x" would end up in addresses and file names, so it rejects the whole file,
// even with a valid entry beside it.
TEST_F(OlderDownloadAndVersionCheckTest, VersionFileDecidesTheWayOn) {
    struct Case {
        const char* name;
        const char* file;       // null: none served
        const char* installed;  // "ver_res"
        bool hd;
        const char* outcome;  // "loading", "package", "retry"
        const char* package;
    } cases[] = {
        {"up to date", R"({"code":[{"version":"9"},{"version":"10"}],"res":[{"version":"1.0.1"}]})", "1.0.1", false,
         "loading", ""},
        {"new program", R"({"code":[{"version":"11"}],"res":[{"version":"1.0.1"}]})", "1.0.1", false, "package",
         "zq.apk"},
        {"new program, HD", R"({"code":[{"version":"12"}],"res":[{"version":"1.0.1"}]})", "", true, "package",
         "zq-HD.apk"},
        {"no res", R"({"code":[{"version":"10"}]})", "1.0.1", false, "retry", ""},
        {"empty code", R"({"code":[],"res":[{"version":"1.0.1"}]})", "1.0.1", false, "retry", ""},
        {"not JSON", "{\"code\":", "1.0.1", false, "retry", ""},
        {"no file", nullptr, "1.0.1", false, "retry", ""},
        {"version naming a path", R"({"code":[{"version":"10"}],"res":[{"version":"1.0.0"},{"version":"../x"}]})",
         "1.0.0", false, "retry", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes and messages pile up across rows; without clearing them, a retry row could pass on
        // the box of an earlier one.
        engine::clearShownMessageBoxes();
        platform::clearSentMessages();
        FileUtils::resetForTests();
        // Otherwise the row without a file would be served the previous row's.
        server.removeFile("/older/version.json");
        if (c.file) server.putFile("/older/version.json", c.file);
        engine::UserDefault::getInstance()->setStringForKey("ver_res", c.installed);
        Global::instance()->highDefinition = c.hd;
        CheckVersionScene* check = showScene();
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(FileUtils::checkScene, check);
        EXPECT_TRUE(queued().empty());
        // The window belongs to a resource upgrade, and none of these rows leads to one.
        EXPECT_EQ(check->getWindow(), nullptr);
        const std::string outcome = c.outcome;
        if (outcome == "package") {
            const auto sentNow = platform::sentMessages();
            ASSERT_EQ(sentNow.size(), 2u);
            EXPECT_EQ(sentNow[0].name, "newVersionCode");
            EXPECT_EQ(sentNow[1].name, "updateAPK");
            EXPECT_EQ(sentNow[1].text, server.baseUrl() + "/apk/2/" + c.package);
            // Longer than both the 1 s way to loading and the 5 s retry, so either one starting by
            // mistake would be caught.
            stepFor(6);
            EXPECT_EQ(runningLayer<CheckVersionScene>(), check) << "the scene stays while the package is fetched";
            continue;
        }
        if (outcome == "loading") {
            // Brackets the 1 s delay: still here after 0.9 s, gone after 1.1 s. The retry below is
            // bracketed the same way around 5 s.
            stepFor(0.9f);
            EXPECT_EQ(runningLayer<CheckVersionScene>(), check);
            stepFor(0.2f);
            EXPECT_NE(runningLayer<LoadingByScene>(), nullptr);
            continue;
        }
        EXPECT_TRUE(networkBoxShown());
        stepFor(4.9f);
        EXPECT_EQ(runningLayer<CheckVersionScene>(), check);
        stepFor(0.2f);
        CheckVersionScene* again = runningLayer<CheckVersionScene>();
        EXPECT_NE(again, nullptr);
        EXPECT_NE(again, check) << "reloaded after 5 s";
        // The old scene may be released only after the new one has registered. Its cleanup must
        // then leave checkScene alone, as it no longer points to the old scene.
        step(0);
        EXPECT_EQ(FileUtils::checkScene, again) << "the old scene left no dangling registration";
    }
}

// Installed is 1.0.0, so 1.0.1 and 1.0.2 are both fetched, not just the latest. The order is by
// version first and by pack within a version, and the list of archives follows the queue.
TEST_F(OlderDownloadAndVersionCheckTest, UpgradeQueuesEveryNewerVersionOfEveryPack) {
    putVersionFile("10", R"([{"version":"1.0.0"},{"version":"1.0.1"},{"version":"1.0.2","desc":["a","b"]}])");
    engine::UserDefault::getInstance()->setStringForKey("ver_res", "1.0.0");
    CheckVersionScene* check = showScene();
    ASSERT_NE(check, nullptr);
    const std::string cfg = server.baseUrl() + "/cfg/";
    EXPECT_EQ(queued(), (std::vector<std::string>{cfg + "1.0.1/BASE1.0.1.zip", cfg + "1.0.1/HD1.0.1.zip",
                                                  cfg + "1.0.2/BASE1.0.2.zip", cfg + "1.0.2/HD1.0.2.zip"}));
    EXPECT_EQ(names(check->getArchives()),
              (std::vector<std::string>{"BASE1.0.1.zip", "HD1.0.1.zip", "BASE1.0.2.zip", "HD1.0.2.zip"}));
    EXPECT_EQ(check->getTargetVersion(), "1.0.2");
    EXPECT_TRUE(server.requestsNamed("log").empty()) << "no install report for an installed version";
    ASSERT_NE(check->getWindow(), nullptr);
    step(1 / 60.f);
    UIVersionUpdate* window = check->getWindow();
    EXPECT_EQ(window->label("m_pCurrentVersionLabel")->getString(), "1.0.0");
    EXPECT_EQ(window->label("m_pHighVersionLabel")->getString(), "1.0.2");
    // One child per "desc" line: "a" and "b" of 1.0.2. Version 1.0.1 has none and adds nothing.
    EXPECT_EQ(window->getNoteContainer()->getChildrenCount(), 2u);

    // Progress records, until unpacking starts.
    engine::RefPtr<BarMsg> record(BarMsg::create());
    record->totalSize = 200;
    record->doneSize = 100;
    record->speed = 7;
    record->fileName = "HD1.0.1.zip";
    // Called directly, as the queue would do with a progress record: 100 of 200 bytes is 50%, and
    // the HD in the file name selects the pack's title.
    check->run(record.get());
    EXPECT_EQ(window->getStateText(), "高清资源 已下载 50%");
    EXPECT_FLOAT_EQ(window->getProgressBar()->getPercentage(), 50);
    // Static, so SetUp has to put it back to false. With it set, the 75% of the next record must
    // not reach the window.
    CheckVersionScene::over = true;
    record->doneSize = 150;
    check->run(record.get());
    EXPECT_EQ(window->getStateText(), "高清资源 已下载 50%") << "after unpacking began nothing changes";
}

// No "ver_res" is stored, which makes this a fresh install: the full packs of 0.0.0 are fetched
// instead of 1.0.1, but the version reported and finally saved is the newest listed, 1.0.1.
TEST_F(OlderDownloadAndVersionCheckTest, FreshInstallCountsDownFetchesUnpacksAndSavesTheVersion) {
    putVersionFile("10", R"([{"version":"1.0.0"},{"version":"1.0.1","desc":["新的酒吧"]}])");
    for (const char* pack : {"BASE", "HD"}) {
        // The src_ prefix keeps these sources apart from the names the downloads use, so the check
        // that archives were deleted looks at the downloaded copies.
        const std::string zip = files.writable() + "src_" + pack + ".zip";
        ASSERT_TRUE(testsupport::makeZip(zip, {{std::string(pack) + "/note.txt", std::string("from ") + pack}}));
        server.putFile(std::string("/cfg/0.0.0/") + pack + "0.0.0.zip",
                       engine::FileUtils::getInstance()->getFileData(zip).value_or(""));
    }
    CheckVersionScene* check = showScene();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(Global::instance()->resourceVersion, "");
    EXPECT_TRUE(Global::instance()->firstInstall);
    EXPECT_EQ(names(check->getArchives()), (std::vector<std::string>{"BASE0.0.0.zip", "HD0.0.0.zip"}));
    ASSERT_TRUE(settle(2));  // the version file, then the install report
    ASSERT_EQ(server.requestsNamed("log").size(), 1u);
    EXPECT_EQ(server.requestsNamed("log")[0].params()["type"], "install");
    EXPECT_EQ(server.requestsNamed("log")[0].params()["version"], "1.0.1");

    UIVersionUpdate* window = check->getWindow();
    ASSERT_NE(window, nullptr);
    step(0);
    EXPECT_EQ(window->label("m_pAutoDownloadTimeLabel")->getString(), "15 ");
    // 61 frames, just past one second, so exactly one tick of the countdown has happened.
    stepFor(1.02f);
    EXPECT_EQ(window->label("m_pAutoDownloadTimeLabel")->getString(), "14 ");
    EXPECT_FALSE(window->isStarted());
    // Brings the total to about 15.1 s, just past the end of the countdown.
    stepFor(14.1f);
    EXPECT_TRUE(window->isStarted()) << "at 0 the queue starts by itself";
    EXPECT_FALSE(window->label("m_pAutoDownloadTimeLabel")->isVisible());
    EXPECT_FALSE(window->getTimeSprite()->isVisible());
    EXPECT_FALSE(window->getButton()->isEnabled());
    // The single GET per archive checked below shows that this press didn't fetch anything twice.
    window->onDownloadBtnClicked(nullptr, engine::kControlEventTouchUpInside);  // a second press: nothing

    // The list goes away only once the archives have been dealt with, so the files, the setting
    // and the window's text can be read from here on.
    ASSERT_TRUE(deliverUntil([&] { return !check->getArchives(); }));
    EXPECT_EQ(gets("/cfg/0.0.0/BASE0.0.0.zip"), 1u);
    EXPECT_EQ(gets("/cfg/0.0.0/HD0.0.0.zip"), 1u);
    EXPECT_EQ(local("BASE/note.txt"), "from BASE");
    EXPECT_EQ(local("HD/note.txt"), "from HD");
    EXPECT_EQ(local("BASE0.0.0.zip"), "<none>") << "archives deleted";
    EXPECT_EQ(setting("ver_res"), "1.0.1");
    EXPECT_EQ(Global::instance()->resourceVersion, "1.0.1");
    EXPECT_EQ(window->getStateText(), "资源解压中......请稍后");
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(server.requestsNamed("log")[1].params()["type"], "download");
    // The way to the loading scene is delayed after unpacking too, here by no more than 5.1 s.
    stepFor(5.1f);
    EXPECT_NE(runningLayer<LoadingByScene>(), nullptr);
}

// The server delivers both files without error, so the download succeeds and only unpacking fails.
// "ver_res" must stay at 1.0.0, or the next start would take the upgrade as done.
TEST_F(OlderDownloadAndVersionCheckTest, ArchivesThatDoNotUnpackKeepTheOldVersion) {
    putVersionFile("10", R"([{"version":"1.0.0"},{"version":"1.0.1"}])");
    engine::UserDefault::getInstance()->setStringForKey("ver_res", "1.0.0");
    server.putFile("/cfg/1.0.1/BASE1.0.1.zip", "not a zip");
    server.putFile("/cfg/1.0.1/HD1.0.1.zip", "not a zip either");
    CheckVersionScene* check = showScene();
    ASSERT_NE(check->getWindow(), nullptr);
    // Starts the queue at once instead of waiting out the countdown.
    check->getWindow()->onDownloadBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(deliverUntil([&] { return !check->getArchives(); }));
    EXPECT_EQ(setting("ver_res"), "1.0.0");
    // Bad archives are deleted as well; left in place at their stored size, they would count as
    // complete and be skipped by the next queue.
    EXPECT_EQ(local("BASE1.0.1.zip"), "<none>");
}

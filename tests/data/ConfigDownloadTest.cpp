// The configuration download over HTTP from the test game server, and the bundle the server ships.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "GameServer.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "data/DrinkConfig.h"
#include "data/ItemConfig.h"
#include "data/Lang.h"
#include "data/PlayerConfig.h"
#include "data/StarCardConfig.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"
#include "support/FreshFiles.h"
#include "support/LogCapture.h"
#include "support/Pump.h"

namespace {

// Ties ConfigLogic to a local server and a fresh writable folder. A test starts a download, pumps
// until nothing is pending, and then looks at the success flag, the log and the file on disk.
class ConfigDownloadTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::clearShownMessageBoxes();
        // The notification center outlives a test, so earlier observers are cleared before the
        // counting one is added; otherwise a post could reach a fixture that is gone.
        engine::NotificationCenter::getInstance()->reset();
        engine::NotificationCenter::getInstance()->addObserver(nullptr, "startProgress",
                                                               [this](engine::Ref*) { ++startProgressPosts; });
        // The singletons are reset first, so that the two paths below are set on the Global the
        // test will use. The server is started before its address goes into configUrl.
        Singletons::resetAll();
        ASSERT_GT(server.start(), 0);
        Global::instance()->writablePath = files.writable();
        // As the version file sets it: the server address followed by "json/".
        Global::instance()->configUrl = server.baseUrl() + "/json/";
    }
    void TearDown() override {
        // ConfigLogic goes before the server that it may still be downloading from.
        Singletons::resetAll();
        server.stop();
        // The counting observer holds a pointer to this fixture and must be gone before the
        // fixture is.
        engine::NotificationCenter::getInstance()->reset();
        EngineTest::TearDown();
    }
    // Nothing pending means finished, not succeeded, so tests also check lastDownloadSucceeded.
    // Here create() hands back the existing instance.
    static bool downloaded() { return ConfigLogic::create()->pendingDownloads() == 0; }
    std::string bundleOnDisk() const {
        return engine::FileUtils::getInstance()->getFileData(files.writable() + "all.json").value_or("<none>");
    }

    testsupport::FreshFiles files;
    GameServer server;
    int startProgressPosts = 0;
};

}  // namespace

TEST_F(ConfigDownloadTest, FetchesTheBundleIntoTheWritableFolderAndReadsIt) {
    ConfigLogic* config = ConfigLogic::create();
    config->downAllConfig();
    // Nothing has been pumped yet, so the post must have come from within downAllConfig itself.
    EXPECT_EQ(startProgressPosts, 1) << "posted at once";
    ASSERT_TRUE(pumpUntil(downloaded));
    EXPECT_TRUE(config->lastDownloadSucceeded());

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/json/all.json");
    EXPECT_EQ(bundleOnDisk().front(), '{');

    // The download only puts the file in place; the tables are filled by this separate call.
    ASSERT_TRUE(config->readAllConfig());
    EXPECT_TRUE(engine::shownMessageBoxes().empty()) << "the shipped bundle parses, lists included";
    EXPECT_TRUE(config->shownRetryBoxes().empty());
}

TEST_F(ConfigDownloadTest, AFailedDownloadLeavesTheOldFileAsItWas) {
    ASSERT_TRUE(
        engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "all.json", R"({"item": []})"));
    // The scripted reply serves one request. The second download below gets the shipped bundle
    // without the script being taken back.
    server.scriptPath("/json/all.json", Reply::raw(503, "busy"));
    testsupport::LogCapture log;
    ConfigLogic* config = ConfigLogic::create();
    config->downAllConfig();
    ASSERT_TRUE(pumpUntil(downloaded));
    EXPECT_FALSE(config->lastDownloadSucceeded());
    EXPECT_TRUE(log.contains("download of all.json failed: HTTP status 503"));
    EXPECT_FALSE(log.contains("busy")) << "the body is not logged";
    EXPECT_EQ(bundleOnDisk(), R"({"item": []})");

    // The next round fetches it.
    config->downAllConfig();
    ASSERT_TRUE(pumpUntil(downloaded));
    EXPECT_TRUE(config->lastDownloadSucceeded());
    EXPECT_NE(bundleOnDisk(), R"({"item": []})");
}

TEST_F(ConfigDownloadTest, AMissingBundleOnTheServerGivesTheRetryBoxWhenRead) {
    server.setFileRoot(files.folder().path());  // a root without the bundle
    ConfigLogic* config = ConfigLogic::create();
    config->downAllConfig();
    ASSERT_TRUE(pumpUntil(downloaded));
    EXPECT_FALSE(config->lastDownloadSucceeded());
    EXPECT_FALSE(config->readAllConfig());
    // The single entry comes from the read: the failed download adds no box of its own. The text
    // says that the configuration file could not be downloaded.
    EXPECT_EQ(config->shownRetryBoxes(), std::vector<std::string>{"配置文件下载失败"});
}

TEST_F(ConfigDownloadTest, TheDelayedStartWaitsOneAndAHalfSecondsOnTheRunningScene) {
    director()->runWithScene(engine::Scene::create());
    // One frame passes first, so the scene is running when the delay starts.
    step(1 / 60.f);
    ConfigLogic* config = ConfigLogic::create();
    config->toSence();
    // Two frames of 0.5 s make 1.0 s, still short of the 1.5 s delay, so there is neither a post
    // nor a request.
    step(0.5f, 2);
    EXPECT_EQ(startProgressPosts, 0);
    EXPECT_EQ(server.requestCount(), 0u);
    // Three frames of 0.25 s bring the total to 1.75 s, past the delay.
    step(0.25f, 3);
    EXPECT_EQ(startProgressPosts, 1);
    ASSERT_TRUE(pumpUntil(downloaded));
    EXPECT_TRUE(config->lastDownloadSucceeded());
}

TEST_F(ConfigDownloadTest, TheShippedBundleHoldsAPlayableGame) {
    ConfigLogic* config = ConfigLogic::create();
    config->downAllConfig();
    ASSERT_TRUE(pumpUntil(downloaded));
    ASSERT_TRUE(config->readAllConfig());

    // Player levels must have no gap from 1 to 40.
    for (int level = 1; level <= 40; ++level) EXPECT_NE(config->getPlayerConfigByLevel(level), nullptr) << level;
    EXPECT_EQ(config->getAllScene()->count(), 4u);
    for (const std::string& type :
         {BuildConfig::TYPE_WALL, BuildConfig::TYPE_FLOOR, BuildConfig::TYPE_CHAIR, BuildConfig::TYPE_DANCE,
          BuildConfig::TYPE_ORNAMENT, BuildConfig::TYPE_SOUND, BuildConfig::TYPE_BAR, BuildConfig::TYPE_DOOR})
        EXPECT_GT(config->getShopBuilds(type)->count(), 0u) << type;
    // With -1 the shop list is not limited to one item type.
    EXPECT_GT(config->getShopItems(-1)->count(), 10u);
    EXPECT_GT(config->getFashionsBySex(0)->count(), 5u);
    EXPECT_GT(config->getFashionsBySex(1)->count(), 5u);
    EXPECT_EQ(config->getPartyDrinks()->count(), 3u);
    EXPECT_NE(config->getVipConfig(0), nullptr);
    EXPECT_EQ(config->getSecretaryConfig()->count(), 10u);
    EXPECT_FALSE(config->getRandTip().empty());

    // Every code a screen names resolves: furniture and drink names, drink levels, capacity steps and
    // special items, and five levels of every star card.
    for (const auto& e : *config->getBuildTypeGroups())
        for (engine::Ref* row : *static_cast<engine::Array*>(e.getObject())) {
            const std::string& code = static_cast<BuildConfig*>(row)->code;
            // getLangByCode gives a made row for an unknown code, with the code as its name. A
            // check for null would prove nothing; a name that differs from the code proves a real
            // row.
            EXPECT_NE(config->getLangByCode(code)->name, code) << code;
        }
    for (const auto& e : *config->getDrinkCodeSet()) {
        const std::string& code = e.getStrKey();
        EXPECT_NE(config->getLangByCode(code)->name, code) << code;
        for (int level = 1; level <= 5; ++level) {
            // The row is read in the next lines, so a missing level has to end the test here.
            DrinkCf* drink = config->getDrinkCf(code, level);
            ASSERT_NE(drink, nullptr) << code << level;
            EXPECT_NE(config->getDrinkRank(drink->rank, 1), nullptr) << code;
            EXPECT_NE(config->getDrinkConfig(drink->rank, level), nullptr) << code << level;
            EXPECT_NE(config->getItemConfig(drink->spec), nullptr) << drink->spec;
        }
    }
    for (const auto& e : *config->getAllStarCardConfig()) {
        auto* card = static_cast<StarCardConfig*>(e.getObject());
        // The key is code, level and rank joined by "_". The rank is taken from the record at
        // hand, so this also demands that the card has the same rank on levels 1 to 5.
        for (int lv = 1; lv <= 5; ++lv)
            EXPECT_NE(config->getStarCardConfigByCode(card->code + "_" + std::to_string(lv) + "_" +
                                                      std::to_string(card->rank)),
                      nullptr)
                << card->code;
    }
    EXPECT_EQ(config->getAllStarCardConfig()->count(), 288u);
}

// Only a whole transfer of a bundle that can be read replaces the file in place: a page that is no
// bundle, a body cut short (by a dropped connection, by a wrong announced length, inside a chunked body)
// or one whose end the server never announced leaves the good file and counts as a failed download.
TEST_F(ConfigDownloadTest, OnlyAWholeReadableBundleReplacesTheGoodFile) {
    // This text has the six required sections and so is a readable bundle itself; its short form
    // can't be mistaken for the shipped one.
    const std::string good =
        R"({"build": [], "scene": [], "drinks": [], "item": [{"code": "i1"}], "lang": [], "player": []})";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "all.json", good));
    const std::string path = "/json/all.json";
    struct Case {
        const char* name;
        // Prepares the server's answer to the next request for the bundle.
        std::function<void()> spoil;
        // A part of the log line that tells which check turned the body down.
        const char* logged;
    };
    // The faults are caught at two points. A cut body or cut chunks break the transfer itself.
    // With an announced length of 1000 bytes the transfer ends without an error, and only the look
    // at the JSON finds the text incomplete.
    const Case cases[] = {
        {"an HTML page", [&] { server.scriptPath(path, Reply::raw(200, "<html>busy</html>", "text/html")); },
         "not taken: not one JSON object"},
        {"a JSON error", [&] { server.scriptPath(path, Reply::json(R"({"error":"maintenance"})")); },
         "not taken: no \"build\" section"},
        {"a list", [&] { server.scriptPath(path, Reply::json("[1,2]")); }, "not taken: not one JSON object"},
        {"dropped after 1000 bytes", [&] { server.cutPath(path, 1000); }, "download of all.json failed"},
        {"announced 1000 bytes", [&] { server.announcePath(path, 1000); }, "not taken: not one JSON object"},
        {"chunks cut after 1000 bytes", [&] { server.chunkedPath(path, 1000); }, "download of all.json failed"},
        {"end never announced", [&] { server.unannouncedPath(path); }, "the server did not say where the body ends"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture for each case, so that a line logged by an earlier case can't satisfy this
        // one.
        testsupport::LogCapture log;
        c.spoil();
        ConfigLogic* config = ConfigLogic::create();
        config->downAllConfig();
        ASSERT_TRUE(pumpUntil(downloaded));
        EXPECT_FALSE(config->lastDownloadSucceeded());
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
        EXPECT_EQ(bundleOnDisk(), good);
    }
    // A whole chunked body is taken.
    server.chunkedPath(path);
    ConfigLogic* config = ConfigLogic::create();
    config->downAllConfig();
    ASSERT_TRUE(pumpUntil(downloaded));
    EXPECT_TRUE(config->lastDownloadSucceeded());
    EXPECT_NE(bundleOnDisk(), good);
    ASSERT_TRUE(config->readAllConfig());
    // The old file had an empty player list, so a row for level 1 can only come from the newly
    // downloaded bundle.
    EXPECT_NE(config->getPlayerConfigByLevel(1), nullptr);
}

// A server that drips the bundle fast enough for the low-speed limit still fails at the overall deadline.
TEST_F(ConfigDownloadTest, ADrippingServerFailsAtTheDeadline) {
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "all.json", "{}"));
    server.dripPath("/json/all.json", 64, std::chrono::milliseconds(20));  // 3 KB/s: about 40 s for the bundle
    testsupport::LogCapture log;
    ConfigLogic* config = ConfigLogic::create();
    config->setDownloadTimeouts(1, 30);
    config->downAllConfig();
    // The wait of 20 is half of the 40 s that the full drip would take, so finishing in time means
    // that the deadline ended the transfer.
    ASSERT_TRUE(pumpUntil(downloaded, 20));
    EXPECT_FALSE(config->lastDownloadSucceeded());
    EXPECT_TRUE(log.contains("download of all.json failed"));
    EXPECT_EQ(bundleOnDisk(), "{}");
}

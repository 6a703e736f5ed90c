// The version-file update scene: its place at the main-thread pump and its own retry answers.
#include <gtest/gtest.h>

#include "data/ConfigLogic.h"
#include "engine/scene/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "login/LoadingByScene.h"
#include "login/NewCheckVersionScene.h"
#include "net/MainThreadEventPump.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"
#include "support/FreshFiles.h"
#include "support/LoadedConfig.h"

namespace {

class NewCheckVersionSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::NotificationCenter::getInstance()->reset();
        Singletons::resetAll();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::NotificationCenter::getInstance()->reset();
        Singletons::resetAll();
    }
    static NewCheckVersionScene* layerOf(engine::Scene* scene) {
        return scene && scene->getChildrenCount() ? dynamic_cast<NewCheckVersionScene*>(scene->getChildren()[0])
                                                  : nullptr;
    }
    static MainThreadEventPump* pump() { return MainThreadEventPump::get_instance(); }
};

}  // namespace

TEST_F(NewCheckVersionSceneTest, ReceivesThePumpsEventsWhileItLives) {
    engine::RefPtr<engine::Scene> scene(NewCheckVersionScene::scene(true));
    NewCheckVersionScene* layer = layerOf(scene.get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(pump()->get_check_version_scene(), layer);

    // A newer scene takes over; the older one's end leaves it registered.
    engine::RefPtr<engine::Scene> newer(NewCheckVersionScene::scene(false));
    NewCheckVersionScene* newerLayer = layerOf(newer.get());
    EXPECT_EQ(pump()->get_check_version_scene(), newerLayer);
    scene = nullptr;
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(pump()->get_check_version_scene(), newerLayer);
    newer = nullptr;
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(pump()->get_check_version_scene(), nullptr);
}

TEST_F(NewCheckVersionSceneTest, RetryBoxAnswersCountOnlyWhileOnScreen) {
    auto* center = engine::NotificationCenter::getInstance();
    engine::Scene* scene = NewCheckVersionScene::scene(false);
    NewCheckVersionScene* layer = layerOf(scene);
    EXPECT_FALSE(center->observerExisted(layer, "CHECK_VERSION_RETRY_OK"));
    director()->runWithScene(scene);
    step(0.1f);
    EXPECT_TRUE(center->observerExisted(layer, "CHECK_VERSION_RETRY_OK"));
    EXPECT_TRUE(center->observerExisted(layer, "CHECK_VERSION_RETRY_CANCEL"));

    // OK starts a new scene of the same kind in the same mode.
    center->postNotification("CHECK_VERSION_RETRY_OK");
    step(0.1f);
    engine::Scene* again = director()->getRunningScene();
    ASSERT_NE(again, scene);
    NewCheckVersionScene* againLayer = layerOf(again);
    ASSERT_NE(againLayer, nullptr);
    EXPECT_FALSE(againLayer->getMode());
    EXPECT_EQ(center->observerCount(), 2u);  // the old scene stopped observing when it left

    EXPECT_FALSE(director()->isEnded());
    center->postNotification("CHECK_VERSION_RETRY_CANCEL");
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(NewCheckVersionSceneTest, VersionFileGivesTheHubItsAddresses) {
    testsupport::FreshFiles files;
    Global* hub = Global::instance();
    hub->writablePath = files.writable();
    hub->serverState = 0;
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "version.json", R"JSON({
      "res": [{"version": "1.0.3", "desc": "[]"}], "code": [{"version": "10"}],
      "server_address": [
        {"server": "http://game.example/app/", "server_assets": "http://cdn.example/res", "server_update": "http://up.example",
         "state": "3"},
        {"server": "http://second.example/"}
      ]})JSON"));
    engine::RefPtr<engine::Scene> scene(NewCheckVersionScene::scene(false));
    layerOf(scene.get())->on_version_file_download_finished();
    EXPECT_EQ(hub->gameServerUrl, "http://game.example/app/zorv.mb");
    EXPECT_EQ(hub->configUrl, "http://game.example/app/json/");
    EXPECT_EQ(hub->assetUrl, "http://cdn.example/res");
    EXPECT_EQ(hub->updateUrl, "http://up.example");
    EXPECT_EQ(hub->serverState, 3);

    // A file without a server list leaves the addresses as they were.
    ASSERT_TRUE(
        engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "version.json", R"({"res": []})"));
    layerOf(scene.get())->on_version_file_download_finished();
    EXPECT_EQ(hub->gameServerUrl, "http://game.example/app/zorv.mb");
}

TEST_F(NewCheckVersionSceneTest, GoesToTheLoginOnlyWhenTheConfigurationLoads) {
    engine::Scene* scene = NewCheckVersionScene::scene(true);
    director()->runWithScene(scene);
    step(0.1f);
    {
        testsupport::FreshFiles empty;
        Global::instance()->writablePath = empty.writable();
        layerOf(scene)->on_to_login_scene();  // no bundle: the retry box, and the scene stays
        step(0.1f);
        EXPECT_EQ(director()->getRunningScene(), scene);
        ConfigLogic::destroyInstance();
    }
    testsupport::LoadedConfig config(R"({"lang": []})");
    layerOf(scene)->on_to_login_scene();
    step(0.1f);
    engine::Scene* next = director()->getRunningScene();
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(next->getChildrenCount(), 1u);
    auto* loading = dynamic_cast<LoadingByScene*>(next->getChildren()[0]);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getMode(), LoadingByScene::kLogin);
}

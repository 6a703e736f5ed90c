// The start road: channel splash, logo, gate-connect layer, the channel platform's messages and the loading scene.
#include <gtest/gtest.h>

#include "data/ConfigLogic.h"
#include "engine/scene/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "login/LoadingByScene.h"
#include "login/LogoWin.h"
#include "login/ProgressBarScene.h"
#include "login/ServiceSDK.h"
#include "login/SwipeScene.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"
#include "support/FreshFiles.h"

namespace {

class StartScenesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::NotificationCenter::getInstance()->reset();
        platform::clearSentMessages();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::NotificationCenter::getInstance()->reset();
        Singletons::resetAll();
    }
    // The running scene's first child of type T, or null.
    template <class T>
    static T* shown() {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        return nullptr;
    }
};

}  // namespace

TEST_F(StartScenesTest, SplashShowsTwoSecondsThenTheLogoWindow) {
    SwipeScene* splash = SwipeScene::create();
    ASSERT_NE(splash, nullptr);
    director()->runWithScene(splash);
    step(0.1f, 19);  // 1.9 s
    EXPECT_EQ(director()->getRunningScene(), splash);
    EXPECT_EQ(shown<LogoWin>(), nullptr);
    step(0.1f, 3);
    EXPECT_NE(director()->getRunningScene(), splash);
    EXPECT_NE(shown<LogoWin>(), nullptr);
}

TEST_F(StartScenesTest, LogoEndOfAnyTimelineLeadsToTheGateConnectLayerAndQueuesTheConfiguration) {
    testsupport::FreshFiles files;
    Global::instance()->writablePath = files.writable();
    for (const char* sequence : {"Default Timeline", "whatever"}) {
        int started = 0;
        engine::NotificationCenter::getInstance()->addObserver(nullptr, "startProgress", [&](engine::Ref*) {
            // The new gate-connect layer already observes the name when the configuration posts it.
            EXPECT_TRUE(engine::NotificationCenter::getInstance()->observerExisted(
                dynamic_cast<ProgressBarScene*>(director()->getNextScene()->getChildren().at(0)), "startProgress"));
            ++started;
        });
        director()->runWithScene(LogoWin::createScene());
        step(0.1f);
        LogoWin* logo = shown<LogoWin>();
        ASSERT_NE(logo, nullptr);
        logo->completedAnimationSequenceNamed(sequence);
        EXPECT_EQ(started, 1) << sequence;
        EXPECT_GT(ConfigLogic::create()->pendingDownloads(), 0) << sequence;
        step(0.1f);
        EXPECT_NE(shown<ProgressBarScene>(), nullptr) << sequence;
        ConfigLogic::destroyInstance();
        engine::NotificationCenter::getInstance()->reset();
        engine::Director::reset();
    }
}

TEST_F(StartScenesTest, GateConnectLayerObservesStartProgressFromBirthToDeath) {
    auto* center = engine::NotificationCenter::getInstance();
    engine::RefPtr<engine::Scene> scene(ProgressBarScene::scene());
    auto* layer = dynamic_cast<ProgressBarScene*>(scene->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    // Before the scene is shown: a post in the same call as the scene change still reaches it.
    EXPECT_TRUE(center->observerExisted(layer, "startProgress"));
    center->postNotification("startProgress");
    scene = nullptr;
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(center->observerCount(), 0u);
}

TEST_F(StartScenesTest, ChannelPlatformMessages) {
    ServiceSDK::ServicePause();
    EXPECT_TRUE(platform::sentMessages().empty());
    ServiceSDK::ServiceLogout();
    ServiceSDK::ServicePay("20240501A7", 30, "gold_30");
    ServiceSDK::ServicePay("", 0, "");
    const std::vector<platform::PlatformMessage> expected = {
        {"serviceLogout", "", false},
        {"dreskpay", "20240501A7/30/gold_30", true},
        {"dreskpay", "/0/", true},
    };
    EXPECT_EQ(platform::sentMessages(), expected);
}

TEST_F(StartScenesTest, LoadingSceneHoldsOneLayerOfItsDestination) {
    for (int mode :
         {LoadingByScene::kLogin, LoadingByScene::kClub, LoadingByScene::kParty, LoadingByScene::kGuideParty}) {
        engine::Scene* scene = LoadingByScene::scene(mode);
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        auto* layer = dynamic_cast<LoadingByScene*>(scene->getChildren()[0]);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getMode(), mode);
    }
}

// The version-file update scene: its place at the main-thread pump and its own retry answers.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "login/NewCheckVersionScene.h"
#include "net/MainThreadEventPump.h"
#include "support/EngineTest.h"

namespace {

class NewCheckVersionSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::NotificationCenter::getInstance()->reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::NotificationCenter::getInstance()->reset();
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

// The scene-change window, the wait window's label, the character creation window's opener and the role form's picker.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "login/CreateRoleInfoLayer.h"
#include "login/LoadingForUpdate.h"
#include "login/LoadingToScene.h"
#include "login/LoadingWaitWin.h"
#include "login/LoadingWin.h"
#include "login/LoginAccountInputLayer.h"
#include "login/LoginCreateRoleWin.h"
#include "login/LoginRegisterWin.h"
#include "login/LoginSelectServersWin.h"
#include "login/LoginWin.h"
#include "login/TipGame.h"
#include "support/EngineTest.h"
#include "support/FreshFiles.h"
#include "support/TouchRegistration.h"

namespace {

// Drives the login module's small windows directly, with no game server behind them, and checks
// what each leaves behind. The tests put a window on a running scene or just hold it, call its
// methods by hand, move time with step() and then read parents, labels, delegates and the running
// scene. Timelines come from managers built here, with the window as their delegate, so the end of
// a timeline reaches the window without a layout file. The fixture counts the
// "loadingwin_loadover" posts through an observer on the shared notification center, which is
// reset before and after each test.
class LoadingWindowsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The center is a process-wide singleton, so it is emptied before the counter is hooked
        // up; observers left by an earlier test would otherwise react to this test's posts.
        engine::NotificationCenter::getInstance()->reset();
        engine::NotificationCenter::getInstance()->addObserver(nullptr, "loadingwin_loadover",
                                                               [this](engine::Ref*) { ++loadOverPosts; });
    }
    void TearDown() override {
        // The observer captures this fixture. It has to go before the fixture is destroyed, or a
        // later post would count into a dead object.
        engine::NotificationCenter::getInstance()->reset();
        EngineTest::TearDown();
    }
    // A manager with the two timelines the window plays, rooted at the window.
    static engine::RefPtr<engine::AnimationManager> timelines(engine::Node* root) {
        // adopt() takes over the reference from new, so the returned pointer is the manager's one
        // owner. The retain counts of 2 and 1 in the replacement test depend on that.
        engine::RefPtr<engine::AnimationManager> manager = engine::adopt(new engine::AnimationManager());
        manager->setRootNode(root);
        for (const char* name : {"Default Timeline", "Quit Timeline"}) {
            engine::AnimationManager::Sequence sequence;
            sequence.name = name;
            // Both timelines last 0.5 s. The scene-change test counts its steps against this
            // value.
            sequence.duration = 0.5f;
            manager->addSequence(sequence);
        }
        return manager;
    }

    int loadOverPosts = 0;
};

}  // namespace

TEST_F(LoadingWindowsTest, SceneChangeWindowSwitchesOnceAtTheEndOfItsQuitTimeline) {
    engine::RefPtr<engine::Scene> loading(engine::Scene::create());  // outlives its replacement here
    director()->runWithScene(loading.get());
    LoadingWin* window = LoadingWin::create();
    loading->addChild(window, 99999, 11111);
    engine::RefPtr<engine::AnimationManager> manager = timelines(window);
    window->setAnimationManager(manager.get());
    EXPECT_EQ(manager->getDelegate(), window);
    step(0.1f);

    engine::Scene* next = engine::Scene::create();
    // The window takes itself out of the scene when the quit timeline ends; this reference keeps
    // it alive past that moment.
    engine::RefPtr<LoadingWin> keep(window);
    window->loadingOver(next);
    EXPECT_EQ(manager->getRunningSequenceName(), "Quit Timeline");
    // Three steps make 0.3 s, still inside the 0.5 s timeline, so neither the post nor the removal
    // may have happened.
    step(0.1f, 3);
    EXPECT_EQ(loadOverPosts, 0);
    EXPECT_EQ(loading->getChildByTag(11111), window);
    // Four more steps make 0.7 s, past the end. A post count of exactly 1 shows that the steps
    // after the end do not repeat it.
    step(0.1f, 4);
    EXPECT_EQ(loading->getChildByTag(11111), nullptr);
    EXPECT_EQ(loadOverPosts, 1);
    // The running scene is read one step later, so the switch need not be complete within the step
    // that ended the timeline.
    step(0.1f);
    EXPECT_EQ(director()->getRunningScene(), next);
    // The manager outlived the window here; it no longer names it as its delegate.
    EXPECT_EQ(manager->getDelegate(), nullptr);
}

TEST_F(LoadingWindowsTest, OtherTimelinesAndAnEarlyEndChangeNothing) {
    engine::Scene* loading = engine::Scene::create();
    director()->runWithScene(loading);
    LoadingWin* window = LoadingWin::create();
    loading->addChild(window);
    step(0.1f);
    // The end of a timeline is reported by hand here, with no manager set. The first name is the
    // wrong timeline; the second is the right one but comes before loadingOver() gave a scene to
    // switch to.
    window->completedAnimationSequenceNamed("Default Timeline");
    window->completedAnimationSequenceNamed("Quit Timeline");  // no scene handed over yet
    step(0.1f);
    EXPECT_EQ(window->getParent(), loading);
    EXPECT_EQ(director()->getRunningScene(), loading);
    EXPECT_EQ(loadOverPosts, 0);
}

TEST_F(LoadingWindowsTest, ReplacingTheManagerReleasesTheEarlierOne) {
    engine::RefPtr<LoadingWin> window(LoadingWin::create());
    engine::RefPtr<engine::AnimationManager> first = timelines(window.get());
    engine::RefPtr<engine::AnimationManager> second = timelines(window.get());
    window->setAnimationManager(first.get());
    // One reference is the test's own, the other the window's.
    EXPECT_EQ(first->retainCount(), 2u);
    window->setAnimationManager(second.get());
    EXPECT_EQ(first->retainCount(), 1u);
    // The earlier manager also loses its delegate, so its timelines no longer report to a window
    // that has moved on to another manager.
    EXPECT_EQ(first->getDelegate(), nullptr);
    EXPECT_EQ(second->getDelegate(), window.get());
}

TEST_F(LoadingWindowsTest, WaitWindowWritesItsBoundLabel) {
    engine::RefPtr<LoadingWaitWin> window(LoadingWaitWin::create());
    window->setLabText("unbound");  // no label yet: nothing to write
    engine::LabelTTF* label = engine::LabelTTF::create("请稍候", "Helvetica", 20);
    // The binding call is made by hand in place of a layout reader. The return value tells whether
    // the name was one of the window's.
    EXPECT_TRUE(window->onAssignCCBMemberVariable(window.get(), "lab_Text", label));
    // An unknown name is refused and must leave the label bound above in place, which the next
    // write relies on.
    EXPECT_FALSE(window->onAssignCCBMemberVariable(window.get(), "lab_Other", label));
    window->setLabText("游戏登陆中");
    EXPECT_EQ(label->getString(), "游戏登陆中");
}

// The wait window and the loading box claim every touch that begins; the wait window at -1 and swallowing, so
// nothing under it reacts, the loading box at 1.
TEST_F(LoadingWindowsTest, TheWaitWindowAndTheLoadingBoxTakeEveryTouch) {
    engine::Scene* running = engine::Scene::create();
    director()->runWithScene(running);
    step(0.1f);
    struct Row {
        const char* window;
        engine::Layer* layer;
        int priority;
        bool swallows;
    };
    const Row rows[] = {
        {"LoadingWaitWin", LoadingWaitWin::create(), -1, true},
        {"LoadingToScene", LoadingToScene::create(), 1, true},
    };
    engine::TouchDispatcher* touches = director()->getTouchDispatcher();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        ASSERT_NE(row.layer, nullptr);
        // The scene is already running when the window is added, and the registration is read
        // straight after, with no step between.
        running->addChild(row.layer);
        EXPECT_TRUE(touches->isRegistered(row.layer));
        EXPECT_EQ(touches->getPriority(row.layer), row.priority);
        EXPECT_EQ(touches->swallows(row.layer), row.swallows);
        // Null touch and null event: the window claims the touch without looking at where it fell.
        EXPECT_TRUE(row.layer->ccTouchBegan(nullptr, nullptr));
        // Taken out again so that the next row's window is alone on the scene.
        row.layer->removeFromParentAndCleanup(true);
    }
}

// The login, update and tip windows each register at priority 1 and swallow what none of their controls takes.
TEST_F(LoadingWindowsTest, TheLoginWindowsRegisterAtOneSwallowing) {
    struct Row {
        const char* window;
        // A function instead of a finished layer, so each window is made when its row runs and is
        // held by a RefPtr from then on.
        std::function<engine::Layer*()> create;
    };
    const Row rows[] = {
        {"LoginWin", [] { return LoginWin::create(); }},
        {"LoginRegisterWin", [] { return LoginRegisterWin::create(); }},
        {"LoginSelectServersWin", [] { return LoginSelectServersWin::create(); }},
        {"LoginCreateRoleWin", [] { return LoginCreateRoleWin::create(); }},
        {"LoadingForUpdate", [] { return LoadingForUpdate::create(); }},
        {"TipGame", [] { return TipGame::create(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        engine::RefPtr<engine::Layer> layer(row.create());
        testsupport::expectRegistration(layer.get(), 1, true);
    }
}

TEST_F(LoadingWindowsTest, CharacterCreationWindowOpensOverTheRunningScene) {
    // The case without a layout has to come first: once the resource root and search path are set
    // below, the opener finds the shipped file.
    testsupport::FreshFiles files;
    engine::Scene* running = engine::Scene::create();
    director()->runWithScene(running);
    step(0.1f);

    // Without its layout nothing is added.
    LoginAccountInputLayer::ShowLoginCreateCharacterLayer();
    EXPECT_EQ(running->getChildrenCount(), 0u);

    // The shipped layout.
    engine::FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
    engine::FileUtils::getInstance()->addSearchPath("ccbi");
    LoginAccountInputLayer::ShowLoginCreateCharacterLayer();
    ASSERT_EQ(running->getChildrenCount(), 1u);
    auto* window = dynamic_cast<LoginCreateRoleWin*>(running->getChildren()[0]);
    ASSERT_NE(window, nullptr);
    // The window carries its animation manager as its user object. The opener must also have made
    // the window the delegate, or the end of a timeline would not reach it.
    auto* manager = dynamic_cast<engine::AnimationManager*>(window->getUserObject());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getDelegate(), window);
}

TEST_F(LoadingWindowsTest, RoleFormTakesThePickersAnswerAndOpensItsInputsAgain) {
    engine::RefPtr<CreateRoleInfoLayer> form(CreateRoleInfoLayer::create());
    engine::LabelTTF* birthday = engine::LabelTTF::create("", "Helvetica", 20);
    // The form receives its label and input boxes just as tagged children, so the tags 402, 201
    // and 202 must agree with those the form looks up.
    form->addChild(birthday, 0, 402);
    engine::EditBox* boxes[2] = {};
    for (int i = 0; i < 2; ++i) {
        boxes[i] = engine::EditBox::create(engine::Size(200, 40), engine::Scale9Sprite::create());
        ASSERT_NE(boxes[i], nullptr);
        // Switched off beforehand, so that finding the boxes enabled later proves the form did it.
        boxes[i]->setEnabled(false);
        form->addChild(boxes[i], 0, 201 + i);
    }
    engine::Node* done = engine::Node::create();
    form->addChild(done);
    // The node passed along stands for the picker. One call stores the date, takes the picker off
    // the form and opens the inputs again.
    form->setBirthday("1985-1-1", done);
    EXPECT_EQ(done->getParent(), nullptr);
    EXPECT_EQ(birthday->getString(), "1985-1-1");
    for (engine::EditBox* box : boxes) EXPECT_TRUE(box->isEnabled());

    for (engine::EditBox* box : boxes) box->setEnabled(false);
    engine::Node* back = engine::Node::create();
    form->addChild(back);
    // Closing without an answer does the same clean-up but leaves the earlier date in the label.
    form->closePicker(back);
    EXPECT_EQ(back->getParent(), nullptr);
    EXPECT_EQ(birthday->getString(), "1985-1-1");
    for (engine::EditBox* box : boxes) EXPECT_TRUE(box->isEnabled());
    // With no picker to remove, the call simply has to return.
    form->closePicker(nullptr);
}

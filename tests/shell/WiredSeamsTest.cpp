// Windows and logic of the later subsystems wired to what they waited for: the settings logout, the party
// room's notice, the VIP panel's tip, the drink row's hint, the secretary's level-up box, the task book's
// heartbeat, the guide's friends, the hooligan task's warning, the event pages and the configuration retry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/BuildLogic.h"
#include "data/ConfigLogic.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "drinks/DrinkLogic.h"
#include "drinks/UIDrinkItemBar.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "events/EventLogic.h"
#include "events/EventTitle.h"
#include "guide/GuideDataLogic.h"
#include "guide/TaskLogic.h"
#include "guide/TaskRootWin.h"
#include "login/LoadingByScene.h"
#include "login/NewCheckVersionScene.h"
#include "mail/SecretaryLogic.h"
#include "party/PartySceneLayer.h"
#include "shell/boxes/NoticeManager.h"
#include "shell/widgets/TipsCCNode.h"
#include "shop/UIOpenVipLayer.h"
#include "social/Neighbor.h"
#include "social/ShowNoticeLayer.h"
#include "social/SystemNocie.h"
#include "social/UISettingsLayer.h"
#include "support/LogCapture.h"
#include "support/ReplyDict.h"
#include "support/SessionTest.h"

namespace {

// Each test drives one subsystem through its own entry point, then looks at the result from
// outside: the labels in the running scene, the recorded platform messages, the posted
// notifications or the requests that reached the test server. The logic classes are shared through
// create(), so state set through one call is read back through a later one. Tests that look for a
// text twice must empty the scene in between, because the search covers the whole scene.
class WiredSeamsTest : public SessionTest {
protected:
    // The current tip is kept by the TipsCCNode class itself, not by the fixture, so it is dropped
    // by hand before the base class takes the session down.
    void TearDown() override {
        TipsCCNode::clear();
        SessionTest::TearDown();
    }

    // Walks depth first, a label's own text before its children's. The node must not be null,
    // since its children are read without a check. Visibility is not looked at, so the text of a
    // hidden label is collected too.
    static void textsUnder(const engine::Node* node, std::vector<std::string>& texts) {
        if (const auto* label = dynamic_cast<const engine::LabelTTF*>(node)) texts.push_back(label->getString());
        for (engine::Node* child : node->getChildren()) textsUnder(child, texts);
    }
    // Whether a label of the running scene shows the text.
    static bool shows(const std::string& text) {
        std::vector<std::string> texts;
        textsUnder(engine::Director::getInstance()->getRunningScene(), texts);
        // The whole text has to match; a label that merely contains it does not count.
        for (const std::string& shown : texts)
            if (shown == text) return true;
        return false;
    }
    // Name and text must match in the same message. Messages pile up until clearSentMessages, so a
    // test clears them before the action it wants to check.
    static bool sent(const char* name, const char* text) {
        for (const platform::PlatformMessage& m : platform::sentMessages())
            if (m.name == name && m.text == text) return true;
        return false;
    }
};

}  // namespace

TEST_F(WiredSeamsTest, SettingsLogoutEndsTheSessionAndGoesToTheLoginLoading) {
    Global* hub = Global::instance();
    // The state that the logout resets is first given other values, so that the checks below
    // cannot pass on untouched defaults.
    PingLogic::create()->startUpdate();
    PlayerLogic::create()->loginPending = true;
    BuildLogic::create()->loaded = true;
    DrinkLogic::create()->loaded = true;
    hub->partyFriendRequests->setObject(engine::String::create(""), 7);
    SaveUserInfo::saveGuideIndex(5);
    platform::clearSentMessages();

    engine::RefPtr<UISettingsLayer> page(UISettingsLayer::create());
    page->onLogoutBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    // One frame of zero length lets the change of scene happen before the running scene is read.
    step(0);
    EXPECT_TRUE(sent("setPushAlias", ""));
    EXPECT_TRUE(sent("serviceLogout", ""));
    EXPECT_EQ(SaveUserInfo::loadGuideIndex(), 0);
    EXPECT_FALSE(PlayerLogic::create()->loginPending);
    EXPECT_FALSE(BuildLogic::create()->loaded);
    EXPECT_FALSE(DrinkLogic::create()->loaded);
    EXPECT_EQ(hub->partyFriendRequests->count(), 0u);
    EXPECT_FALSE(PingLogic::create()->isRunning());
    // Unlike the way back to the login window, the logout keeps the own user id.
    engine::Scene* running = director()->getRunningScene();
    ASSERT_NE(running, nullptr);
    std::vector<LoadingByScene*> loading = childrenOf<LoadingByScene>(running);
    ASSERT_EQ(loading.size(), 1u);
    EXPECT_EQ(loading[0]->getMode(), LoadingByScene::kLogin);

    // The page is still alive here because the RefPtr owns it, although the running scene has
    // changed. A reply of "1" and a null reply together must leave both the success and the
    // failure line in the log.
    testsupport::LogCapture log;
    page->serviceLogout(engine::String::create("1"));
    page->serviceLogout(nullptr);
    EXPECT_TRUE(log.contains("退出成功"));
    EXPECT_TRUE(log.contains("退出失败"));
}

TEST_F(WiredSeamsTest, PartyDedicationBecomesAGoldNoticeForFifteenSeconds) {
    Global::instance()->serverTime = 1000;
    NoticeManager* notices = NoticeManager::shareManager();
    // The manager is shared and its list may already hold notices, so the new one is expected at
    // the index equal to the old count.
    const std::size_t before = notices->getWaitList()->count();
    engine::RefPtr<PartySceneLayer> room(PartySceneLayer::create());
    // The time and colour in the reply are set to values that must not come through: the notice
    // runs 15 seconds instead of 5 and has its own colour.
    room->setPartyDianGeGDT(replyDict({{"msg", "为你点一首歌"}, {"time", "5"}, {"color", "0x000000"}}));
    ASSERT_EQ(notices->getWaitList()->count(), before + 1);
    auto* band = dynamic_cast<ShowNoticeLayer*>(notices->getWaitList()->objectAtIndex(before));
    ASSERT_NE(band, nullptr);
    const SystemNocie* notice = band->getNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->msg, "为你点一首歌");
    // Server time 1000 plus 15 seconds gives the end time 1015.
    EXPECT_EQ(notice->time, 1015);
    EXPECT_EQ(notice->diff, 15);
    EXPECT_EQ(notice->color, "0xFFDF00s");
}

TEST_F(WiredSeamsTest, VipPanelTakesItsTipBubbleWithIt) {
    engine::RefPtr<UIOpenVipLayer> panel(UIOpenVipLayer::create());
    ASSERT_NE(TipsCCNode::create(scene()), nullptr);
    ASSERT_NE(TipsCCNode::current(), nullptr);
    // Dropping the RefPtr is not enough, as the autorelease pool can still hold the panel;
    // clearing the pool lets it go, and the bubble must disappear with it.
    panel = nullptr;
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(TipsCCNode::current(), nullptr);
}

TEST_F(WiredSeamsTest, RareDrinkIconExplainsTheUnlockOnlyWhenShownInTheList) {
    engine::ScrollView* list = engine::ScrollView::create(engine::Size(400, 400));
    scene()->addChild(list);
    UIDrinkItemBar* row = UIDrinkItemBar::create();
    list->getContainer()->addChild(row);
    engine::Node* icon = engine::Node::create();
    icon->setContentSize(engine::Size(50, 50));
    row->addChild(icon);

    icon->setPosition(0, 390);  // mostly below the list's bottom edge
    // The click without a hint has to come first: once the hint's label is in the scene, shows()
    // would go on finding it.
    row->onIconClicked(icon, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(shows("稀有饮品需要在达到解锁等级的条件下，在仓库中使用对应的饮品配方进行解锁"));
    icon->setPosition(0, 100);
    row->onIconClicked(icon, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(shows("稀有饮品需要在达到解锁等级的条件下，在仓库中使用对应的饮品配方进行解锁"));

    // A row outside any list shows nothing.
    scene()->removeAllChildrenWithCleanup(true);
    // The scene was emptied first, which also removed the hint shown above, so a match here could
    // only come from this click.
    UIDrinkItemBar* loose = UIDrinkItemBar::create();
    scene()->addChild(loose);
    loose->onIconClicked(icon, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(shows("稀有饮品需要在达到解锁等级的条件下，在仓库中使用对应的饮品配方进行解锁"));
}

TEST_F(WiredSeamsTest, SecretaryLevelUpShowsItsBoxOnlyWhenTheLevelRose) {
    SecretaryLogic* secretary = SecretaryLogic::create();
    // Puts level 3 in the cache as the level to compare with: a reply of 3 is no rise, while 4 is
    // one and its box names the new level.
    secretary->updateSecretaryCache(replyDict({{"level", "3"}, {"working", "0"}}));
    secretary->workEndBackCall(replyDict({{"level", "3"}, {"working", "0"}}));
    EXPECT_FALSE(shows("老板～恭喜您的小秘书升级到3级"));
    secretary->workEndBackCall(replyDict({{"level", "4"}, {"working", "0"}}));
    EXPECT_TRUE(shows("老板～恭喜您的小秘书升级到4级"));
}

TEST_F(WiredSeamsTest, TaskBookStartsTheHeartbeatWhenItIsNotRunning) {
    ASSERT_FALSE(PingLogic::create()->isRunning());
    TaskRootWin* book = TaskRootWin::create();
    scene()->addChild(book);
    EXPECT_TRUE(PingLogic::create()->isRunning());
    // A second book finds it running and leaves it so.
    scene()->addChild(TaskRootWin::create());
    EXPECT_TRUE(PingLogic::create()->isRunning());
    // The heartbeat belongs to the shared PingLogic, not to the books, so it is stopped by hand.
    PingLogic::create()->overUpdate();
}

TEST_F(WiredSeamsTest, GuideDataGivesOnlyTheAssistantsAndTheGuideFriend) {
    PlayerLogic* logic = PlayerLogic::create();
    auto* stranger = engine::Dictionary::create();
    stranger->setObject(engine::String::create("5005"), "id");
    auto* list = engine::Array::create();
    list->addObject(stranger);
    auto* reply = engine::Dictionary::create();
    reply->setObject(list, "p");
    logic->loadNeighborsOk(reply);
    // Makes sure the stranger really is a neighbour before the guide starts; otherwise its absence
    // from the friend table would prove nothing.
    ASSERT_NE(logic->getNeighborByID(5005), nullptr);

    Global::instance()->inGuide = true;
    GuideDataLogic::create()->startGuideData(10001);
    std::vector<int> ids;
    for (const auto& entry : logic->friendTable) ids.push_back(static_cast<int>(entry.getIntKey()));
    // Comparing whole vectors fixes the order and the count as well, so 5005 must be gone.
    EXPECT_EQ(ids, (std::vector<int>{-2, -4, -3, 1}));
}

TEST_F(WiredSeamsTest, HooliganTaskWarnsBeforeTheHooligansComeIn) {
    ASSERT_TRUE(loadConfig(R"JSON({"task": [
        {"code": "10037", "parent": "t0", "unlock": "1", "type": "9", "goalnum": "1"},
        {"code": "10038", "parent": "t0", "unlock": "1", "type": "9", "goalnum": "1"}]})JSON"));
    // Both tasks have t0 as parent and unlock 1; listing t0 and setting level 5 meets both
    // conditions.
    Player& own = Global::instance()->ownPlayer;
    own.tasks = ",t0,";
    own.res.level = 5;
    TaskLogic::create()->addTask();
    EXPECT_TRUE(shows("请注意！夜店有流氓闯入"));

    scene()->removeAllChildrenWithCleanup(true);
    // A new TaskLogic starts without the tasks added above. Only 10037 is missing from the second
    // table, which ties the warning to that task.
    TaskLogic::destroyInstance();
    ASSERT_TRUE(loadConfig(R"JSON({"task": [
        {"code": "10038", "parent": "t0", "unlock": "1", "type": "9", "goalnum": "1"}]})JSON"));
    TaskLogic::create()->addTask();
    EXPECT_FALSE(shows("请注意！夜店有流氓闯入"));
}

TEST_F(WiredSeamsTest, EventPagesAskForTheDegreesOrPostTheSecondTitle) {
    EventLogic* events = EventLogic::create();
    auto* titles = engine::Array::create();
    for (const char* name : {"first", "second"}) {
        auto* entry = engine::Dictionary::create();
        entry->setObject(engine::String::create(name), "name");
        entry->setObject(engine::String::create(std::string(name) + " text"), "describe");
        titles->addObject(entry);
    }
    events->cacheActivityTitle(titles);
    watch("stc_event_select_event_callback");

    // The number indexes the cached titles from 0, so 1 is the second entry and is posted from the
    // cache without a request.
    events->takeEventInfo(1);
    ASSERT_EQ(posts().size(), 1u);
    const auto* page = dynamic_cast<const EventTitle*>(posts()[0].object);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->countValue, 1);
    EXPECT_EQ(page->describe, "second text");

    // The degrees page goes through the player logic's "getActive", behind the wait window.
    events->takeEventInfo(0);
    EXPECT_NE(Global::instance()->waitWindow, nullptr);
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(server.requestsNamed("getActive").size(), 1u);
    // The carnival and the server's events ask for their details; other numbers send nothing.
    for (int number : {2, 3, 9, 12}) events->takeEventInfo(number);
    // settle takes the running total: one getActive, one getEvent7 and two getActivityInfo make 4,
    // so one of the four numbers sent nothing.
    ASSERT_TRUE(settle(4));
    EXPECT_EQ(server.requestsNamed("getEvent7").size(), 1u);
    EXPECT_EQ(server.requestsNamed("getActivityInfo").size(), 2u);
    EXPECT_EQ(server.requestCount(), 4u);
}

TEST_F(WiredSeamsTest, ConfigurationRetryStartsTheUpdateSceneAgain) {
    auto* center = engine::NotificationCenter::getInstance();
    // The instance must exist before the notification is posted, since it is what answers it; the
    // returned pointer is not needed.
    ConfigLogic::create();
    center->postNotification("CHECK_VERSION_RETRY_OK");
    step(0);
    std::vector<NewCheckVersionScene*> update = childrenOf<NewCheckVersionScene>(director()->getRunningScene());
    ASSERT_EQ(update.size(), 1u);
    EXPECT_TRUE(update[0]->getMode());
}

// The own-club main screen after login: figures and bars (never divided by zero), the coin form, resource
// changes, badges from notifications and reached tasks, the bowl label, the activities lock, the online
// reward and the buttons that open their windows.
#include <gtest/gtest.h>

#include <utility>

#include "club/ViewMainMenu.h"
#include "data/PlayerLogic.h"
#include "data/PlayerRes.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/ProgressTimer.h"
#include "events/EventActionMainWin.h"
#include "events/LoginRewardMainWin.h"
#include "events/OnlineRewardLogic.h"
#include "guide/Task.h"
#include "guide/TaskLogic.h"
#include "guide/TaskRootWin.h"
#include "shop/VipInfoWin.h"
#include "support/MainScreenSession.h"

using namespace engine;

namespace {

// The tests start from the session's logged-in player, with level 18, 48200 coins and 3000 gold,
// and the sums further down are reckoned from these.
class ViewMainTest : public MainScreenSession {
protected:
    // Without a text the notification carries a null object, as a plain signal; numbers such as a
    // mail count travel as text.
    static void post(const char* name, const char* object = nullptr) {
        NotificationCenter::getInstance()->postNotification(name, object ? String::create(object) : nullptr);
    }
    // Takes differences, not totals: 51799 on top of the session's 48200 coins gives 99999. adopt
    // takes over the reference that new created, so the helper does not leak the delta.
    static void changeResources(int coins, int cash) {
        RefPtr<PlayerRes> delta = adopt(new PlayerRes());
        delta->coins = coins;
        delta->cash = cash;
        PlayerLogic::create()->resourceChange(delta.get());
    }
    // The lock and the effect are recognised by the tag of the child that is added to a button.
    // Both helpers give false for a null node too, so a test that expects false asserts first that
    // the button exists.
    static bool locked(Node* node) { return node && node->getChildByTag(1001) != nullptr; }
    static bool effect(Node* node) { return node && node->getChildByTag(123) != nullptr; }
};

}  // namespace

TEST_F(ViewMainTest, ShowsTheOwnFiguresAndBarsAfterLogin) {
    Global* hub = Global::instance();
    const PlayerRes& res = hub->ownPlayer.res;
    EXPECT_EQ(text("lab_LV"), "18");
    EXPECT_EQ(text("lab_Coins"), "48200");
    EXPECT_EQ(text("lab_Cash"), "3000");
    EXPECT_EQ(text("lab_Luxrious"), "3400");
    EXPECT_EQ(text("lab_Intergral"), "35");
    EXPECT_EQ(text("lab_Exp"), "1530/9323");
    // The first number may be larger than the second: 64 is shown as it is and not cut to 38.
    EXPECT_EQ(text("lab_HP"), "64/38");
    EXPECT_EQ(text("lab_Hot"), "180/" + std::to_string(res.hotMax));
    ASSERT_NE(screen->bar(0), nullptr);
    ASSERT_NE(screen->bar(1), nullptr);
    // 1530 of 9323 is about 16.4 percent. The 100.0f keeps the division out of whole numbers.
    EXPECT_FLOAT_EQ(screen->bar(0)->getPercentage(), 1530 * 100.0f / 9323);
    EXPECT_FLOAT_EQ(screen->bar(1)->getPercentage(), 180 * 100.0f / res.hotMax);
    // The bar pictures give way to the bars made from them.
    EXPECT_FALSE(visible("img_ExpProgressBar"));
    auto* vip = dynamic_cast<ControlButton*>(screen->member("btn_VipLV"));
    EXPECT_TRUE(shows(vip, "img_VIP_Normal_2.png", kControlStateNormal));
    EXPECT_TRUE(shows(vip, "img_VIP_Normal_2.png", kControlStateDisabled));
    // The player has recharged: plain recharge.
    EXPECT_TRUE(shows(dynamic_cast<ControlButton*>(screen->member("btn_FirstRecharge")), "btn_Main_Recharge_1.png",
                      kControlStateNormal));
    // The screen has registered itself with both logics. The redraws and task badges in the tests
    // below depend on these registrations, since nobody calls the screen directly there.
    EXPECT_EQ(PlayerLogic::create()->getPlayerResoureChange(), screen);
    EXPECT_EQ(TaskLogic::create()->getTipTask(), screen);
}

TEST_F(ViewMainTest, ResourceChangesRedrawAtOnceInTheTenThousandsFormButNotInDecoration) {
    // The short form begins at 100000, so 99999 is still written out. What is below ten thousand
    // is cut, not rounded: the gold goes from 3000 to 102740 and then 126196, shown as 10万 and
    // 12万.
    changeResources(51799, 99740);  // 99999 coins, 100000 gold
    EXPECT_EQ(text("lab_Coins"), "99999");
    EXPECT_EQ(text("lab_Cash"), "10万");
    changeResources(1, 23456);  // 100000 coins, 123456 gold
    EXPECT_EQ(text("lab_Coins"), "10万");
    EXPECT_EQ(text("lab_Cash"), "12万");
    // In this mode the change is booked, 100000 less 50000, but the label keeps its old text. The
    // new sum appears when the figures are set again in mode 1.
    Global::instance()->clubMode = 2;
    changeResources(-50000, 0);
    EXPECT_EQ(text("lab_Coins"), "10万");
    Global::instance()->clubMode = 1;
    screen->setPlayerResoureData();
    EXPECT_EQ(text("lab_Coins"), "50000");
}

TEST_F(ViewMainTest, RecomputedDrinkFiguresRedrawTheScreenWhileItLives) {
    DrinkLogic* drinks = DrinkLogic::create();
    Global* hub = Global::instance();
    // Written straight into the player's data, past resourceChange, so the label can show it only
    // if the drink reckoning redraws the screen.
    hub->ownPlayer.res.coins = 77777;
    // A mark that the reckoning has to overwrite; were it still there afterwards, the comparisons
    // below would prove nothing.
    hub->ownPlayer.drinkIncome = -1;
    drinks->calDrinkIncome();
    ASSERT_NE(hub->ownPlayer.drinkIncome, -1) << "the session's club has no drinks to reckon";
    EXPECT_EQ(text("lab_Coins"), "77777");
    EXPECT_EQ(screen->shownDrinkIncome, hub->ownPlayer.drinkIncome);

    // A screen that is gone is told nothing (the address checker catches a call into it).
    RefPtr<ViewMain> held(screen);
    // The local reference keeps the screen alive through the removal, so the moment of its end is
    // set here. The fixture's pointer is cleared as well, since it would point to a destroyed
    // screen.
    screen->removeFromParentAndCleanup(true);
    held = nullptr;
    screen = nullptr;
    step(0);  // the frame's end lets go of what was autoreleased
    // The logic has to have lost its pointer when the screen went, because the next reckoning
    // would otherwise call into freed memory.
    EXPECT_EQ(drinks->getIncomeListener(), nullptr);
    drinks->calDrinkIncome();
}

TEST_F(ViewMainTest, ZeroMaximaShowEmptyBarsWithTheBadgeAtTheLeftEdge) {
    Global* hub = Global::instance();
    Node* badge = screen->member("img_SuperHead");
    Node* hotBar = screen->member("img_HotProgressBar");
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(hotBar, nullptr);
    const float width = hotBar->getContentSize().width;
    // The bar's position is its middle, so half the width is taken off to get the left edge. The
    // badge then stands at the filled share of the width, 180 of hotMax.
    const float left = hotBar->getPositionX() - width / 2;
    EXPECT_FLOAT_EQ(badge->getPositionX(), left + width * 180 / hub->ownPlayer.res.hotMax);
    // Both maxima become 0, the one for experience through the empty level row. The bars and the
    // badge have to treat this as an empty share instead of dividing; the badge's position would
    // otherwise not be a usable number.
    hub->ownPlayer.config = PlayerConfig();  // no level row
    hub->ownPlayer.res.hotMax = 0;
    screen->setPlayerResoureData();
    EXPECT_FLOAT_EQ(screen->bar(0)->getPercentage(), 0);
    EXPECT_FLOAT_EQ(screen->bar(1)->getPercentage(), 0);
    EXPECT_FLOAT_EQ(badge->getPositionX(), left);
    EXPECT_EQ(text("lab_Exp"), "1530/0");
    EXPECT_EQ(text("lab_HP"), "64/0");
}

TEST_F(ViewMainTest, NotificationsSetTheBadges) {
    post("SHOW_EMAIL_COUNT", "3");
    EXPECT_TRUE(visible("img_MailCount"));
    EXPECT_EQ(text("lab_MailCount"), "3");
    // A count of zero hides the badge altogether instead of showing a 0.
    post("SHOW_EMAIL_COUNT", "0");
    EXPECT_FALSE(visible("img_MailCount"));
    EXPECT_FALSE(visible("img_NewQuest"));
    post("SHOW_NEW_TASK");
    EXPECT_TRUE(visible("img_NewQuest"));
    post("HAVE_TASK");
    EXPECT_TRUE(visible("img_QuestCanDo"));
    // The task book clears both markers.
    provideLayout("frm_QuestFrame.ccbi", "QuestFrameLayer");
    // The layout is provided first because the press opens the task book from it. Both markers are
    // set at this point, so one press has to clear the two together.
    screen->onTaskBtnClicked(nullptr);
    EXPECT_FALSE(visible("img_NewQuest"));
    EXPECT_FALSE(visible("img_QuestCanDo"));
}

TEST_F(ViewMainTest, ATaskReachingItsGoalShowsItsBadgeAtHomeOnly) {
    keep({"GUIDE_TASK_NEXT"});
    Global::instance()->ownPlayer.tasks = ",task005,";
    RefPtr<Dictionary> tasks(Dictionary::create());
    Array* list = Array::create();
    Dictionary* entry = Dictionary::create();
    entry->setObject(String::create("task006"), "code");
    entry->setObject(String::create("0"), "num");
    list->addObject(entry);
    tasks->setObject(list, "p");
    TaskLogic::create()->loadTasksOk(tasks.get());
    RefPtr<Array> running(TaskLogic::create()->getRuningTask());
    ASSERT_GE(running->count(), 1u);
    auto* task = static_cast<Task*>(running->objectAtIndex(0));
    // The loaded task is overwritten, so the test does not depend on what the data files ask for:
    // two of "beer", none counted yet.
    task->type = 1;
    task->goalcode = "beer";
    task->num = 0;
    task->goal = 2;
    task->completed = false;
    RefPtr<String> beer(String::create("beer"));
    // One of two is short of the goal, so no badge may appear.
    TaskLogic::create()->checkTask(1, beer.get(), 1);
    EXPECT_FALSE(visible("img_QuestComplete"));
    // The server's count reaching the goal during a party shows nothing.
    Global::instance()->inParty = true;
    RefPtr<Dictionary> counted(Dictionary::create());
    Dictionary* sent = Dictionary::create();
    for (auto [key, value] : {std::pair{"code", "task006"}, {"num", "2"}, {"daily", "0"}})
        sent->setObject(String::create(value), key);
    // The reply brings back the sent parameters under oldParm, and the count is taken from there.
    // It reaches 2 of 2 in the data while the badge stays hidden during the party.
    counted->setObject(String::create("0"), "ret");
    counted->setObject(sent, "oldParm");
    TaskLogic::create()->addTaskNumOK(counted.get());
    EXPECT_EQ(task->num, 2);
    EXPECT_FALSE(visible("img_QuestComplete"));
    Global::instance()->inParty = false;
    // The count and the completed mark are put back so that the goal can be reached a second time,
    // now at home: 0 plus 2 makes 2.
    task->num = 0;
    task->completed = false;
    TaskLogic::create()->checkTask(1, beer.get(), 2);
    EXPECT_TRUE(visible("img_QuestComplete"));
    ASSERT_EQ(keptNamed("GUIDE_TASK_NEXT").size(), 1u);
    // The notification carries the task object itself, so a listener can tell which task was
    // reached.
    EXPECT_EQ(keptNamed("GUIDE_TASK_NEXT")[0].object.get(), task);
    post("COMPLETE_TASK");
    EXPECT_FALSE(visible("img_QuestComplete"));
}

TEST_F(ViewMainTest, ABowlTapAddsItsAmountToTheCoinsShown) {
    // The tap adds to the number in the label: 48200 becomes 48210, and the second tap goes on
    // from there. The booked coins stay at 48200, which is why the change below gives 48200 +
    // 75256 = 123456 without the 20.
    post("click_add_money", "10");
    EXPECT_EQ(text("lab_Coins"), "48210");
    post("click_add_money", "10");
    EXPECT_EQ(text("lab_Coins"), "48220");
    // The booked coins show again with the next resource change; a large sum keeps the label's form.
    changeResources(75256, 0);  // 123456
    EXPECT_EQ(text("lab_Coins"), "12万");
    // A label in the short form cannot take up 10 more coins, and it must not fall back to a small
    // plain number either.
    post("click_add_money", "10");
    EXPECT_EQ(text("lab_Coins"), "12万");
    changeResources(-23456, 0);  // 100000
    EXPECT_EQ(text("lab_Coins"), "10万");
}

TEST_F(ViewMainTest, TheActivitiesButtonUnlocksAtLevelElevenOnTheLevelUpBox) {
    auto* heart = dynamic_cast<ControlButton*>(screen->member("btn_HeartReward"));
    ASSERT_NE(heart, nullptr);
    EXPECT_TRUE(heart->isEnabled());
    EXPECT_FALSE(locked(heart));
    // Setting the level does not redraw the button; the notification makes the screen look at the
    // level again. 10 is the last locked level and 11 the first open one.
    Global::instance()->ownPlayer.res.level = 10;
    post("open_menu_button");
    EXPECT_FALSE(heart->isEnabled());
    EXPECT_TRUE(locked(heart));
    auto* lock = dynamic_cast<LabelTTF*>(heart->getChildByTag(1001));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getString(), "11级解锁");
    Global::instance()->ownPlayer.res.level = 11;
    post("open_menu_button");
    EXPECT_TRUE(heart->isEnabled());
    EXPECT_FALSE(locked(heart));
}

TEST_F(ViewMainTest, OnlineRewardCountsDownToItsEffectAndAllTakenDisablesIt) {
    Global* hub = Global::instance();
    auto* button = dynamic_cast<ControlButton*>(screen->member("btn_OnlineReward"));
    ASSERT_NE(button, nullptr);
    OnlineReward* reward = OnlineRewardLogic::create()->getOnlineRewardInfo();
    ASSERT_NE(reward, nullptr);
    // The reward is filled in by hand and the callback notification makes the screen read it. The
    // countdown runs against dueTime and the server clock, so moving the clock is enough to let
    // time pass.
    reward->state = OnlineReward::kCountingDown;
    reward->waitSeconds = 90;
    reward->dueTime = hub->serverTime + 90;
    post("online_reward_callback");
    EXPECT_TRUE(screen->isOnlineCountdownRunning());
    EXPECT_TRUE(visible("lab_OnlineTime"));
    hub->serverTime += 30;
    step(0.1f);
    // 30 of the 90 seconds have gone, and the remaining 60 read as 00:01:00.
    EXPECT_EQ(text("lab_OnlineTime"), "00:01:00");
    EXPECT_FALSE(effect(button));
    hub->serverTime += 60;
    step(0.1f);
    EXPECT_TRUE(effect(button));
    EXPECT_FALSE(visible("lab_OnlineTime"));
    EXPECT_FALSE(screen->isOnlineCountdownRunning());

    // The effect from the stage before is still on the button here, so this state has to take it
    // away as well as disable the button.
    reward->state = OnlineReward::kAllTaken;
    reward->waitSeconds = 0;
    post("online_reward_callback");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(visible("lab_OnlineTime"));
    EXPECT_FALSE(effect(button));
}

TEST_F(ViewMainTest, ButtonsOpenTheirWindowsInTheSharedFrame) {
    // One row for each button: how it is pressed, the layout and root class its window needs, and
    // a check of the window's real type inside the frame.
    struct Case {
        const char* name;
        std::function<void(ViewMain*)> press;
        const char* file;
        const char* rootClass;
        std::function<bool(Node*)> isWindow;
    };
    const Case cases[] = {
        {"quest", [](ViewMain* v) { v->onTaskBtnClicked(nullptr); }, "frm_QuestFrame.ccbi", "QuestFrameLayer",
         [](Node* n) { return dynamic_cast<TaskRootWin*>(n) != nullptr; }},
        {"activities", [](ViewMain* v) { v->onHeartBtnClicked(nullptr); }, "evt_CommonFrame.ccbi",
         "EventCommonFrameLayer", [](Node* n) { return dynamic_cast<EventActionMainWin*>(n) != nullptr; }},
        {"menu", [](ViewMain* v) { v->onMenuControlBtnClicked(nullptr); }, "frm_MainMenu.ccbi", "MainMenuLayer",
         [](Node* n) { return dynamic_cast<ViewMainMenu*>(n) != nullptr; }},
        {"sign-in", [](ViewMain* v) { v->onEveryCheckInBtnClicked(nullptr); }, "evt_LoginReward.ccbi",
         "EventLoginRewardLayer", [](Node* n) { return dynamic_cast<LoginRewardMainWin*>(n) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        provideLayout(c.file, c.rootClass);
        c.press(screen);
        // The windows share one kind of frame, so finding a frame proves little; the type of its
        // content is what tells the windows apart.
        RootWin* frame = frameOnScreen();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(Global::instance()->rootWin, frame);
        EXPECT_TRUE(c.isWindow(frame->getContent()));
        frame->close();
        // Gives the closed frame time to leave the scene, or the next case could pick it up in
        // place of its own.
        step(1);
    }
    // The task book's frame carries its tag; the guide's flag holds the task book back.
    screen->onTaskBtnClicked(nullptr);
    ASSERT_NE(frameOnScreen(), nullptr);
    EXPECT_EQ(frameOnScreen()->getTag(), ViewMain::kTaskFrameTag);
    frameOnScreen()->close();
    step(1);
    // With the flag off the press must open nothing at all. It is set back because the hub is
    // shared with whatever runs after this.
    Global::instance()->menuEnabled = false;
    screen->onTaskBtnClicked(nullptr);
    EXPECT_EQ(framesOnScreen(), 0u);
    Global::instance()->menuEnabled = true;

    provideLayout("frm_VIP.ccbi", "VIPLayer");
    screen->onOpenVipBtnClicked(nullptr);
    bool vip = false;
    // The VIP window does not use the shared frame. It is added to the main screen itself, so it
    // is looked for among the screen's children.
    for (Node* child : screen->getChildren()) vip |= dynamic_cast<VipInfoWin*>(child) != nullptr;
    EXPECT_TRUE(vip);
}

TEST_F(ViewMainTest, TheReturnToPartyButtonShowsOnlyWithAnOwnParty) {
    for (const int party : {0, -1, 1, 42}) {
        SCOPED_TRACE(party);
        // The id is set before the screen is opened, and a new screen is made for each value,
        // because the button is judged as the screen is set up. 0 and -1 both mean no party; ids
        // count from 1.
        Global::instance()->ownPartyId = party;
        auto* shown = dynamic_cast<ViewMain*>(
            Global::openSubUI("frm_MainUI.ccbi", "MainUILayer", ViewMainLoader::loader(), nullptr));
        ASSERT_NE(shown, nullptr);
        // Keeps the screen valid until the end of the case, past its removal from the scene.
        RefPtr<ViewMain> held(shown);
        director()->getRunningScene()->addChild(shown);
        auto* button = dynamic_cast<ControlButton*>(shown->member("btn_ReturnToParty"));
        ASSERT_NE(button, nullptr);
        // Without a party of the player's own it is hidden and takes no tap.
        EXPECT_EQ(button->isVisible(), party >= 1);
        EXPECT_EQ(button->isEnabled(), party >= 1);
        shown->removeFromParent();
    }
}

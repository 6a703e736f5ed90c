// The newer task windows over the own club (only the new-player guide reaches them, so the tests open them):
// the opening tab, the refresh count, the page's slots and details, and the quick jumps with their pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/FitmentRootWin.h"
#include "club/ItemAnimationLayer.h"
#include "club/UINewMainGameMenuLayer.h"
#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "data/VipConfig.h"
#include "drinks/UIDrinksLayer.h"
#include "engine/core/String.h"
#include "engine/io/HttpClient.h"
#include "guide/Task.h"
#include "guide/TaskLogic.h"
#include "guide/UITaskNormalLayer.h"
#include "guide/UITaskRootLayer.h"
#include "guide/UITaskSpecialLayer.h"
#include "party/UIPartyLayer.h"
#include "shell/hub/CommonTitleLayer.h"
#include "shell/widgets/ColorTTF.h"
#include "shop/StoreLayer.h"
#include "staff/UIEmployLayer.h"
#include "support/MainScreenSession.h"

namespace {

using Entries = std::vector<std::pair<const char*, const char*>>;
using engine::kControlEventTouchUpInside;

// Fixture that drives the task windows without a server round trip for the daily list. A test
// loads tasks with daily(), opens a window over the running scene, calls the window's button
// handlers directly and reads the result back from its nodes. TaskLogic and Global are shared
// singletons, so tasks have to be loaded and edited before the window or page that shows them is
// built.
class NewerTaskWindowsTest : public MainScreenSession {
protected:
    void SetUp() override {
        MainScreenSession::SetUp();
        // The layout is provided here because types 11 to 14 and 22 jump to the party window,
        // which has to be built from it.
        provideLayout("paidui_ui.ccbi", "UIPartyLayer");
        // The running main task (the club's size, reached) becomes one still to do, so the daily tasks
        // decide the opening tab.
        auto* running = static_cast<Task*>(TaskLogic::create()->getRuningTask()->objectAtIndex(0));
        // The object is changed in place inside TaskLogic's own list, so this needs the base
        // set-up to have left at least one running task.
        running->type = 7;
        running->num = 0;
    }
    // Builds the reply a server would send, {"p": [{"code": ..., "num": ...}]}, and hands it
    // straight to the success handler. The numbers are strings, as in the reply. The entries'
    // order matters: it is the index dailyAt() takes and the order in which the page fills its
    // slots.
    static void daily(const Entries& entries) {
        auto* items = engine::Array::create();
        for (auto [code, num] : entries) {
            auto* entry = engine::Dictionary::create();
            entry->setObject(engine::String::create(code), "code");
            entry->setObject(engine::String::create(num), "num");
            items->addObject(entry);
        }
        // The RefPtr holds the reply until the handler has returned.
        engine::RefPtr<engine::Dictionary> reply(engine::Dictionary::create());
        reply->setObject(items, "p");
        TaskLogic::create()->loadDailyTasksOk(reply.get());
    }
    // Returns the live task, not a copy, so a test can change its type or goal after daily(). The
    // index is not checked against the list.
    static Task* dailyAt(unsigned int i) {
        return static_cast<Task*>(TaskLogic::create()->getDailyTasks()->objectAtIndex(i));
    }
    // Asked afresh on each call, since the running scene is both the parent for opened windows and
    // the root for searches.
    static engine::Node* club() { return director()->getRunningScene(); }
    static UITaskRootLayer* openWindow() {
        auto* window = dynamic_cast<UITaskRootLayer*>(Global::openSubUI(
            UITaskRootLayer::kLayoutFile, UITaskRootLayer::kClassName, UITaskRootLayerLoader::loader(), club()));
        // EXPECT records a failure but goes on, so callers still have to ASSERT on the pointer
        // before using it.
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Opens the main menu, which the decoration jump is expected to take away; without it that
    // check would prove nothing.
    static UINewMainGameMenuLayer* openMenu() {
        return dynamic_cast<UINewMainGameMenuLayer*>(Global::openSubUI("xin_zhujiemian.ccbi", "UINewMainGameMenuLayer",
                                                                       UINewMainGameMenuLayerLoader::loader(), club()));
    }
    // A missing label turns into a text that matches no expectation, so the test fails on the
    // comparison instead of crashing on null.
    static std::string text(engine::LabelTTF* label) { return label ? label->getString() : "(none)"; }
    template <class T>
    static T* findUnder(engine::Node* node) {
        // Depth-first search: the node itself is tested before its children, and the first match
        // in child order wins. A null node, or a tree without the type, gives null.
        if (!node) return nullptr;
        if (auto* found = dynamic_cast<T*>(node)) return found;
        for (engine::Node* child : node->getChildren())
            if (T* found = findUnder<T>(child)) return found;
        return nullptr;
    }
};

}  // namespace

TEST_F(NewerTaskWindowsTest, OpensOnADoneTabAndCountsTheFreeRefreshesLeft) {
    Global* hub = Global::instance();
    // daily01 needs 3, so "3" makes it done, while daily02 at "0" is still open. One done daily
    // task is enough to choose tab 0.
    daily({{"daily01", "3"}, {"daily02", "0"}});
    UITaskRootLayer* window = openWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(hub->uiTaskRootLayer, window);
    EXPECT_EQ(TaskLogic::create()->getRefreshTask(), window);
    EXPECT_EQ(window->getTab(), 0) << "only a daily task is done";
    // The button of the tab on show is disabled; switching tabs enables it again.
    EXPECT_FALSE(window->getDailyButton()->isEnabled());
    ASSERT_NE(window->getPage(), nullptr);
    EXPECT_EQ(hub->uiTaskSpecialLayer, window->getPage());

    // VIP 0 keeps the button off and shows its row's allowance less the used refreshes.
    VipConfig* vip0 = ConfigLogic::create()->getVipConfig(0);
    ASSERT_NE(vip0, nullptr);
    // This writes to the shared config row itself. With an allowance of 3 and 1 refresh used, the
    // label has to read 3 - 1 = 2.
    vip0->taskRefresh = 3;
    hub->ownPlayer.vip = 0;
    hub->ownPlayer.res.taskRefresh = 1;
    window->onNormalBtnClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(text(window->getRefreshCount()), "(2次)");
    EXPECT_FALSE(window->getRefreshButton()->isEnabled());
    // More refreshes used than allowed: 3 - 7 = -4, which has to show as 0, not as a negative
    // count.
    hub->ownPlayer.res.taskRefresh = 7;
    window->setVip();
    EXPECT_EQ(text(window->getRefreshCount()), "(0次)");
    // The main tab hides the refresh and enables the daily tab again.
    window->onSpecialBtnClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_FALSE(window->getRefreshButton()->isVisible());
    EXPECT_FALSE(window->getRefreshCount()->isVisible());
    EXPECT_TRUE(window->getDailyButton()->isEnabled());
    EXPECT_EQ(window->getTab(), 1);

    // An empty list makes no page; the tabs still switch.
    daily({});
    window->onNormalBtnClicked(nullptr, kControlEventTouchUpInside);
    // A step of zero length lets the director run a pass without moving time on, before the
    // removed page is checked.
    step(0);
    EXPECT_EQ(window->getPage(), nullptr);
    EXPECT_EQ(hub->uiTaskSpecialLayer, nullptr);
    window->onCloseBtnClicked(nullptr, kControlEventTouchUpInside);
    step(0);
    // From here the checks go through the hub and TaskLogic, because the closed window may already
    // be destroyed. Both have to drop their pointer to it.
    EXPECT_EQ(hub->uiTaskRootLayer, nullptr);
    EXPECT_EQ(TaskLogic::create()->getRefreshTask(), nullptr);
}

TEST_F(NewerTaskWindowsTest, ThePageFillsItsSlotsAndShowsTheChosenTask) {
    // Seven tasks: five slots; the first done one (slot 2) is chosen.
    daily({{"daily01", "0"},
           {"daily02", "0"},
           {"daily03", "5"},
           {"daily04", "0"},
           {"daily05", "0"},
           {"daily06", "0"},
           {"daily07", "0"}});
    UITaskRootLayer* window = openWindow();
    ASSERT_NE(window, nullptr);
    UITaskSpecialLayer* page = window->getPage();
    ASSERT_NE(page, nullptr);
    // Tasks six and seven have no slot; the page stops at five.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(page->getSlotButton(i)->isVisible()) << i;
    EXPECT_EQ(text(page->getSlotLabel(0)), "每日任务1");
    EXPECT_TRUE(page->getSlotMark(2)->isVisible());
    EXPECT_FALSE(page->getSlotMark(0)->isVisible());
    ASSERT_NE(page->getShown(), nullptr);
    EXPECT_EQ(page->getShown()->code, "daily03");
    // The chosen slot's button is disabled, as with the tabs. A done task can be completed, so the
    // gold and quick ways to finish it are off.
    EXPECT_FALSE(page->getSlotButton(2)->isEnabled());
    EXPECT_TRUE(page->getCompleteButton()->isEnabled());
    EXPECT_FALSE(page->getGoldButton()->isEnabled());
    EXPECT_FALSE(page->getQuickButton()->isVisible());
    EXPECT_TRUE(page->getBackground()->getChildByTag(UITaskSpecialLayer::kFinishHandTag)->isVisible());
    EXPECT_EQ(text(page->getLabel("m_labelRewardA")), "+500");
    EXPECT_EQ(text(page->getLabel("m_labelRewardB")), "+20");
    // daily03 has the goal 5, and the reply gave it 5.
    EXPECT_EQ(text(page->getLabel("m_countLabel")), "5/5");
    EXPECT_FALSE(page->getLabel("m_labelContent")->isVisible());
    ASSERT_NE(page->getMarkup(), nullptr);

    // Choosing slot A enables slot C again.
    page->onButtonAClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_TRUE(page->getSlotButton(2)->isEnabled());
    EXPECT_EQ(page->getShown()->code, "daily01");
    EXPECT_FALSE(page->getCompleteButton()->isEnabled());
    EXPECT_FALSE(page->getBackground()->getChildByTag(UITaskSpecialLayer::kFinishHandTag)->isVisible());
    // daily01 at 0 of 3 is not done, so the complete button and its hand go off together.
    EXPECT_EQ(text(page->getLabel("m_countLabel")), "0/3");

    // Three tasks: slots D and E are hidden with their labels.
    daily({{"daily01", "0"}, {"daily02", "0"}, {"daily11", "0"}});
    window->refresh();
    // The page is fetched again because the refresh may have built a new one, leaving the old
    // pointer stale.
    page = window->getPage();
    ASSERT_NE(page, nullptr);
    for (int i = 3; i < 5; ++i) {
        EXPECT_FALSE(page->getSlotButton(i)->isVisible()) << i;
        EXPECT_FALSE(page->getSlotLabel(i)->isVisible()) << i;
    }
    EXPECT_EQ(page->getShown()->code, "daily01") << "nothing done: slot A";

    // The three-task page always starts on slot A.
    auto* normal = dynamic_cast<UITaskNormalLayer*>(Global::openSubUI(
        UITaskNormalLayer::kLayoutFile, UITaskNormalLayer::kClassName, UITaskNormalLayerLoader::loader(), club()));
    ASSERT_NE(normal, nullptr);
    // The second task is done, yet start() has to choose the first; the done mark still shows at
    // index 1. Two tasks leave index 2 empty, so that slot is hidden.
    daily({{"daily01", "0"}, {"daily03", "5"}});
    normal->start();
    EXPECT_EQ(normal->getShown()->code, "daily01");
    EXPECT_TRUE(normal->getSlotMark(1)->isVisible());
    EXPECT_FALSE(normal->getSlotButton(2)->isVisible());
}

TEST_F(NewerTaskWindowsTest, EachTypeShowsItsQuickPictureJumpsAndClosesTheWindow) {
    const DrinkCf* beer = ConfigLogic::create()->getDrinkCf("beer", 1);
    ASSERT_NE(beer, nullptr);
    // One row per task type: what the task asks for, the quick button's two pictures, and what
    // should be found after the press.
    struct Case {
        int type;
        const char* goal;
        const char* normal;  // "" for no quick button
        const char* pressed;
        const char* opens;  // what the jump leaves over the club (a tag: the node of that tag)
    };
    // The rows share one club scene, so each has to remove what its jump opened. Type 8 has to
    // stay last because it takes away the main menu.
    const Case cases[] = {
        {1, "beer", "renwu_035.png", "renwu_041.png", "UIDrinksLayer"},
        {2, "beer", "renwu_036.png", "renwu_042.png", "UIDrinksLayer"},
        {3, "beer", "renwu_037.png", "renwu_043.png", "UIDrinksLayer"},
        {5, "emp02", "renwu_048.png", "renwu_049.png", "UIEmployLayer"},
        {11, "", "renwu_038.png", "renwu_044.png", "UIPartyLayer"},
        {12, "", "renwu_038.png", "renwu_044.png", "UIPartyLayer"},
        {13, "", "renwu_038.png", "renwu_044.png", "UIPartyLayer"},
        {14, "", "renwu_038.png", "renwu_044.png", "UIPartyLayer"},
        {22, "", "renwu_038.png", "renwu_044.png", "UIPartyLayer"},
        {16, "", "renwu_040.png", "renwu_046.png", "333021"},
        {17, "", "renwu_040.png", "renwu_046.png", "333021"},
        {20, "", "renwu_040.png", "renwu_046.png", "333020"},
        {23, "", "renwu_040.png", "renwu_046.png", "333020"},
        {26, "", "renwu_040.png", "renwu_046.png", "333020"},
        {27, "item11", "renwu_050.png", "renwu_051.png", "StoreLayer"},
        {29, "", "", "", ""},
        {42, "item11", "", "", ""},
        {8, "ch01", "renwu_039.png", "renwu_045.png", "FitmentRootWin"},  // last: it leaves the main screens
    };
    Global* hub = Global::instance();
    ASSERT_NE(openMenu(), nullptr);
    for (const Case& c : cases) {
        const std::string what = "type " + std::to_string(c.type);
        // A count of 0 keeps the task unfinished; a done task would hide the quick button.
        daily({{"daily01", "0"}});
        // The type and goal are replaced before the window opens, so the page is built from the
        // changed task.
        dailyAt(0)->type = c.type;
        dailyAt(0)->goalcode = c.goal;
        UITaskRootLayer* window = openWindow();
        ASSERT_NE(window, nullptr) << what;
        // With nothing done, the window need not open on the daily tab, so the tab is pressed to
        // get the daily page.
        window->onNormalBtnClicked(nullptr, kControlEventTouchUpInside);
        UITaskSpecialLayer* page = window->getPage();
        ASSERT_NE(page, nullptr) << what;
        engine::ControlButton* quick = page->getQuickButton();
        engine::Node* quickHand = page->getBackground()->getChildByTag(UITaskSpecialLayer::kQuickHandTag);
        ASSERT_NE(quickHand, nullptr);
        // An empty picture name starts with the terminator 0, so types 29 and 42 expect both the
        // button and its hand to be hidden.
        EXPECT_EQ(quick->isVisible(), *c.normal != 0) << what;
        EXPECT_EQ(quickHand->isVisible(), *c.normal != 0) << what;
        if (*c.normal) {
            EXPECT_TRUE(shows(quick, c.normal, engine::kControlStateNormal)) << what;
            EXPECT_TRUE(shows(quick, c.pressed, engine::kControlStateHighlighted)) << what;
            // The disabled state shares the pressed picture.
            EXPECT_TRUE(shows(quick, c.pressed, engine::kControlStateDisabled)) << what;
        }
        // Counted while the task window is still open: a jump that puts one layer in its place
        // leaves the count equal, and a plain close leaves it one lower.
        const std::size_t before = club()->getChildrenCount();
        // The handler is called directly, so it runs for types 29 and 42 too, although their
        // button is hidden. The window has to close for them as well.
        page->onQuickBtnClicked(quick, kControlEventTouchUpInside);
        step(0);
        EXPECT_EQ(hub->uiTaskRootLayer, nullptr) << what << ": the window closes";
        EXPECT_EQ(hub->uiTaskSpecialLayer, nullptr) << what;
        // Copied to a string so that == below compares the text, not the pointers.
        const std::string opens = c.opens;
        if (opens == "UIDrinksLayer") {
            auto* drinks = findUnder<UIDrinksLayer>(club());
            ASSERT_NE(drinks, nullptr) << what;
            EXPECT_TRUE(drinks->taskMode) << what;
            EXPECT_EQ(drinks->taskType, c.type) << what;
            EXPECT_EQ(drinks->taskDrinkCode, "beer") << what;
            // drinkType is static, so it is read from the class: the drinks window has to open on
            // beer's own type.
            EXPECT_EQ(UIDrinksLayer::drinkType, beer->type) << what;
            // Removed so that the next row's search cannot find this window and pass by mistake.
            drinks->removeFromParentAndCleanup(true);
        } else if (opens == "UIEmployLayer") {
            auto* hire = findUnder<UIEmployLayer>(club());
            ASSERT_NE(hire, nullptr) << what;
            EXPECT_NE(findUnder<ItemAnimationLayer>(hire), nullptr) << "the hand on the post's hire button";
            hire->removeFromParentAndCleanup(true);
        } else if (opens == "UIPartyLayer") {
            // The party window in place of the task window (its join list asks for the parties meanwhile).
            auto* party = findUnder<UIPartyLayer>(club());
            ASSERT_NE(party, nullptr) << what;
            party->removeFromParentAndCleanup(true);
            // The join list's request is finished here, so its reply cannot arrive during a later
            // row.
            ASSERT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; })) << what;
        } else if (opens == "StoreLayer") {
            auto* bar = findUnder<CommonTitleLayer>(club());
            ASSERT_NE(bar, nullptr) << what;
            // The store is looked for under the title bar, so removing the bar takes the store
            // with it.
            EXPECT_NE(findUnder<StoreLayer>(bar), nullptr) << what;
            bar->removeFromParentAndCleanup(true);
        } else if (opens == "333021" || opens == "333020") {
            // The add-friends hub (333021) or the own friend list (333020), through the layer that loads their sheets.
            engine::Node* layer = club()->getChildByTag(std::stoi(opens));
            ASSERT_NE(layer, nullptr) << what;
            EXPECT_EQ(club()->getChildrenCount(), before) << what << ": the layer in the window's place";
            layer->removeFromParentAndCleanup(true);
        } else if (opens == "FitmentRootWin") {
            EXPECT_NE(hub->fitmentRootWin, nullptr) << what;
            EXPECT_EQ(hub->mainGameMenuLayer, nullptr) << what << ": the menu gave way to decoration";
        } else {
            // Types 29 and 42 have nowhere to jump.
            EXPECT_EQ(club()->getChildrenCount(), before - 1) << what << ": only the window went";
        }
        step(0);
    }
}

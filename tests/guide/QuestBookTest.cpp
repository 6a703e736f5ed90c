// The quest book over the own club: the opening tab, the daily tab's refresh and lock, the task list's rows,
// texts and arrows, and the quick jumps into the windows where a goal is done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/FitmentBuyWin.h"
#include "club/FitmentRootWin.h"
#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "data/VipConfig.h"
#include "drinks/DrinkItemWin.h"
#include "drinks/DrinksWin.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/ScrollView.h"
#include "guide/Task.h"
#include "guide/TaskLogic.h"
#include "guide/TaskRootWin.h"
#include "guide/TaskWin.h"
#include "mail/SecPanelWin.h"
#include "party/PartyListWin.h"
#include "shell/widgets/ColorTTF.h"
#include "shop/CellClothing.h"
#include "shop/CellStoreItemLayer.h"
#include "shop/ClothingWin.h"
#include "shop/StorageCellWin.h"
#include "shop/StorageRootWin.h"
#include "shop/StoreLayer.h"
#include "social/AddFriendListItem.h"
#include "social/FriendsWin.h"
#include "social/SelfInformationLayer.h"
#include "staff/HireWin.h"
#include "staff/StarCardTurnOverEffect.h"
#include "staff/StarCardView.h"
#include "support/MainScreenSession.h"

namespace {

using engine::kControlEventTouchUpInside;
using Entries = std::vector<std::pair<const char*, const char*>>;

// The tag hasArrow looks for on a pointed-at node, shared by the pointer over the task list and
// the arrows inside the windows a jump opens. The two arrows on the reward background have tags of
// their own in TaskWin.
constexpr int kArrowTag = 1000;

// Each test sets the state first (daily list, task kinds, player level) and opens the book
// afterwards, because the book picks its tab and fills its rows from that state. A list changed
// while the book is open shows only after refresh().
class QuestBookTest : public MainScreenSession {
protected:
    void SetUp() override {
        MainScreenSession::SetUp();
        // The windows of other subsystems that ship no layout yet, read as bare roots.
        provideLayout("frm_PartyList.ccbi", "PartyListLayer");
        provideLayout("frm_Friends.ccbi", "FriendsLayer");
        provideLayout("frm_Depot.ccbi", "DepotLayer");
        provideLayout("frm_Clothing.ccbi", "ClothingLayer");
    }

    // The daily list of the server, in list order.
    static void daily(const Entries& entries) {
        // Builds the reply in the shape loadDailyTasksOk reads: an array "p" of dictionaries, each
        // with the task's code and its progress as a string. No entries give an empty array, which
        // stands for a day with nothing left.
        auto* items = engine::Array::create();
        for (auto [code, num] : entries) {
            auto* entry = engine::Dictionary::create();
            entry->setObject(engine::String::create(code), "code");
            entry->setObject(engine::String::create(num), "num");
            items->addObject(entry);
        }
        engine::RefPtr<engine::Dictionary> reply(engine::Dictionary::create());
        reply->setObject(items, "p");
        // The reply goes straight to its handler, so the list is in place when daily() returns and
        // no request has to be waited for.
        TaskLogic::create()->loadDailyTasksOk(reply.get());
    }
    // The index follows the order given to daily(), not the order of the rows on screen. The cast
    // is unchecked and a new daily() replaces the list, so fetch the task again after each load
    // and stay within its length.
    static Task* dailyAt(unsigned int i) {
        return static_cast<Task*>(TaskLogic::create()->getDailyTasks()->objectAtIndex(i));
    }
    // The same access to the main tab's tasks. These come from the session's own data, not from
    // daily().
    static Task* runningAt(unsigned int i) {
        return static_cast<Task*>(TaskLogic::create()->getRuningTask()->objectAtIndex(i));
    }

    // The quest book as the main screen's quest button opens it.
    TaskRootWin* openBook() {
        // The handler is called directly without a sender, so no touch passes through the
        // dispatcher.
        screen->onTaskBtnClicked(nullptr);
        RootWin* frame = frameOnScreen();
        // A fatal assertion cannot be used in a function that returns a value, so the helper only
        // records failures and may return null. The callers stop on that with ASSERT_NE.
        EXPECT_NE(frame, nullptr);
        EXPECT_EQ(frame ? frame->getTag() : 0, 456);
        auto* book = frame ? dynamic_cast<TaskRootWin*>(frame->getContent()) : nullptr;
        EXPECT_NE(book, nullptr);
        step(0);
        return book;
    }
    // With no frame on screen only the step runs. Checks on what closing clears belong after this
    // call, not between the close and the step.
    void closeBook() {
        if (RootWin* frame = frameOnScreen()) frame->close();
        step(0);
    }
    // A missing label gives a readable mismatch instead of a crash.
    static std::string text(engine::LabelTTF* label) { return label ? label->getString() : "(none)"; }
    // Looks at direct children only, and a null node counts as having no arrow, so a failed lookup
    // can be passed in as it is.
    static bool hasArrow(engine::Node* node) { return node && node->getChildByTag(kArrowTag) != nullptr; }
};

}  // namespace

// Tab 0 is the daily list and tab 1 the main list. The book opens on the daily tab only when a
// daily task is done and no main task is: with both done the main tab wins, and with nothing done
// it is the default.
TEST_F(QuestBookTest, OpensOnTheTabOfADoneTaskAndShowsTheRefreshOnlyOnTheDailyTab) {
    struct Case {
        const char* name;
        int runningNum;        // task004 needs 1
        const char* dailyNum;  // daily01 needs 3
        int tab;
    };
    const Case cases[] = {
        {"nothing done", 0, "0", 1},
        {"a daily task done", 0, "3", 0},
        {"both done", 1, "3", 1},
    };
    for (const Case& c : cases) {
        // Progress "3" meets daily01's need of 3 and "0" does not, while daily03 stays undone, so
        // daily01 alone decides whether the daily list has a done task.
        daily({{"daily01", c.dailyNum}, {"daily03", "0"}});
        runningAt(0)->type = 7;  // a kind the game state does not set
        runningAt(0)->num = c.runningNum;
        TaskRootWin* book = openBook();
        ASSERT_NE(book, nullptr) << c.name;
        EXPECT_EQ(book->getTab(), c.tab) << c.name;
        EXPECT_EQ(Global::instance()->taskRootWin, book);
        ASSERT_NE(book->getContent(), nullptr) << c.name;
        EXPECT_EQ(book->getContent()->getTab(), c.tab) << c.name;
        // The button of the tab on show is disabled, which marks it as chosen and keeps it from
        // being pressed again.
        EXPECT_FALSE((c.tab == 0 ? book->getDailyButton() : book->getMainButton())->isEnabled()) << c.name;
        // Both stay hidden right after opening, even in the second case, which opens on the daily
        // tab. It is the press of the daily button that brings them up, as the next test shows.
        EXPECT_FALSE(book->getRefreshButton()->isVisible()) << c.name;
        EXPECT_FALSE(book->getLeftChance()->isVisible()) << c.name;
        // While open, the book is registered as the object TaskLogic refreshes.
        EXPECT_EQ(TaskLogic::create()->getRefreshTask(), book);
        closeBook();
        // Closing has to clear all three shared pointers, or a later refresh or jump would reach a
        // window that no longer exists.
        EXPECT_EQ(Global::instance()->taskRootWin, nullptr);
        EXPECT_EQ(Global::instance()->taskWin, nullptr);
        EXPECT_EQ(TaskLogic::create()->getRefreshTask(), nullptr);
    }
}

// The number left is the allowance minus the refreshes used, never below zero: 3 - 1 gives 2, 3 -
// 3 gives 0, and 3 - 5 also shows 0. The button needs both a refresh left and a VIP level above 0,
// so the last case shows 2 left with the button off.
TEST_F(QuestBookTest, TheDailyTabShowsTheRefreshesLeftAndTheMainTabEnablesItAgain) {
    Global* hub = Global::instance();
    // These are the live configuration rows, so writing taskRefresh below changes the allowance
    // the book reads.
    VipConfig* vip0 = ConfigLogic::create()->getVipConfig(0);
    VipConfig* vip2 = ConfigLogic::create()->getVipConfig(2);
    ASSERT_NE(vip0, nullptr);
    ASSERT_NE(vip2, nullptr);
    struct Case {
        int vip, allowed, used;
        const char* label;
        bool enabled;
    };
    const Case cases[] = {
        {2, 3, 1, "剩余2次", true},
        {2, 3, 3, "剩余0次", false},
        {2, 3, 5, "剩余0次", false},
        {0, 2, 0, "剩余2次", false},  // VIP 0 keeps the button off whatever its row allows
    };
    for (const Case& c : cases) {
        // Only levels 0 and 2 have their row at hand. A case with another level would write its
        // allowance into level 2's row while the book reads a different one.
        hub->ownPlayer.vip = c.vip;
        (c.vip == 0 ? vip0 : vip2)->taskRefresh = c.allowed;
        hub->ownPlayer.res.taskRefresh = c.used;
        TaskRootWin* book = openBook();
        ASSERT_NE(book, nullptr);
        // Pressed explicitly, because the tab the book opens on depends on which tasks are done.
        book->on_btn_DailyQuest(book->getDailyButton(), kControlEventTouchUpInside);
        EXPECT_EQ(book->getTab(), 0);
        EXPECT_TRUE(book->getRefreshButton()->isVisible());
        EXPECT_EQ(book->getRefreshButton()->isEnabled(), c.enabled) << c.label;
        EXPECT_EQ(text(book->getLeftChance()), c.label);
        EXPECT_TRUE(book->getLeftChance()->isVisible());
        EXPECT_FALSE(book->getDailyButton()->isEnabled());
        ASSERT_NE(book->getContent(), nullptr);
        EXPECT_EQ(book->getContent()->getTab(), 0);

        // Going back has to undo everything the daily tab changed: its button works again, and the
        // refresh button and its count disappear.
        book->on_btn_MainQuest(book->getMainButton(), kControlEventTouchUpInside);
        EXPECT_TRUE(book->getDailyButton()->isEnabled());
        EXPECT_FALSE(book->getMainButton()->isEnabled());
        EXPECT_FALSE(book->getRefreshButton()->isVisible());
        EXPECT_FALSE(book->getLeftChance()->isVisible());
        EXPECT_EQ(book->getContent()->getTab(), 1);
        closeBook();
    }
}

// Level 11 is the first that has the daily tab, so the test stands on both sides of it with 10 and
// 11. The book stays open throughout, which shows that the notification updates a book already on
// screen.
TEST_F(QuestBookTest, BelowLevelElevenTheDailyTabIsHiddenUntilTheMenuOpensIt) {
    Player& own = Global::instance()->ownPlayer;
    // Set before opening, since the book decides on the tab's button while it is being built.
    own.res.level = 10;
    TaskRootWin* book = openBook();
    ASSERT_NE(book, nullptr);
    EXPECT_FALSE(book->getDailyButton()->isVisible());
    EXPECT_FALSE(book->getDailyButton()->isEnabled());
    // The notification alone opens nothing: the level is read when it arrives, and 10 is still too
    // low.
    engine::NotificationCenter::getInstance()->postNotification("open_menu_button", nullptr);
    EXPECT_FALSE(book->getDailyButton()->isVisible());
    own.res.level = 11;
    engine::NotificationCenter::getInstance()->postNotification("open_menu_button", nullptr);
    EXPECT_TRUE(book->getDailyButton()->isVisible());
    EXPECT_TRUE(book->getDailyButton()->isEnabled());
}

// A refresh builds a new TaskWin for the same tab instead of updating the old one, so a pointer
// from getContent() must be fetched again after each refresh.
TEST_F(QuestBookTest, ARefreshRedrawsTheTabAndAnEmptyListLeavesTheAreaEmpty) {
    daily({{"daily01", "3"}});
    TaskRootWin* book = openBook();
    ASSERT_NE(book, nullptr);
    book->on_btn_DailyQuest(book->getDailyButton(), kControlEventTouchUpInside);
    // Kept only to compare addresses. After the refresh this window may be gone, so it must not be
    // dereferenced.
    TaskWin* before = book->getContent();
    ASSERT_NE(before, nullptr);
    book->refresh();
    EXPECT_NE(book->getContent(), nullptr);
    EXPECT_NE(book->getContent(), before);
    EXPECT_EQ(book->getContent()->getTab(), 0);
    // The last daily task claimed: the server's list is empty and the area stays so.
    daily({});
    book->refresh();
    // An empty list creates no TaskWin at all, so users of getContent() have to expect null. The
    // child count shows that the previous window was removed as well.
    EXPECT_EQ(book->getContent(), nullptr);
    EXPECT_EQ(book->getContentArea()->getChildrenCount(), 0u);
}

// Done tasks move to the front and both groups keep the server's order: 4 and 6 come first, then
// 1, 2 and 3. With five rows, tasks 5 and 7 find no place. Progress above zero is not enough to be
// done, as daily02 with 1 shows.
TEST_F(QuestBookTest, RowsShowFiveTasksDoneOnesFirstWithTheFirstDoneSelected) {
    // Seven daily tasks, the fourth and sixth done.
    daily({{"daily01", "0"},
           {"daily02", "1"},
           {"daily03", "0"},
           {"daily04", "6"},
           {"daily05", "0"},
           {"daily06", "8"},
           {"daily07", "0"}});
    TaskRootWin* book = openBook();
    ASSERT_NE(book, nullptr);
    book->on_btn_DailyQuest(book->getDailyButton(), kControlEventTouchUpInside);
    TaskWin* list = book->getContent();
    ASSERT_NE(list, nullptr);
    const char* titles[] = {"每日任务4", "每日任务6", "每日任务1", "每日任务2", "每日任务3"};
    // Rows count from 1 and the titles from 0, hence row - 1. The marks end at row 2 because
    // exactly two tasks are done.
    for (int row = 1; row <= 5; ++row) {
        EXPECT_TRUE(list->getRow(row)->isVisible()) << row;
        EXPECT_EQ(list->getRow(row)->getTitleForState(engine::kControlStateNormal), titles[row - 1]) << row;
        EXPECT_EQ(list->getCompleteMark(row)->isVisible(), row <= 2) << row;
    }
    ASSERT_NE(list->getSelected(), nullptr);
    EXPECT_EQ(list->getSelected()->code, "daily04");
    // The chosen row is disabled, like the button of the open tab, and the selection bar takes
    // over its height.
    EXPECT_FALSE(list->getRow(1)->isEnabled());
    EXPECT_FLOAT_EQ(list->getSelectionBar()->getPositionY(), list->getRow(1)->getPositionY());
    // A done task: claim on, gold off, no quick button, the claim arrow shown.
    EXPECT_TRUE(list->getClaimButton()->isEnabled());
    EXPECT_FALSE(list->getCashButton()->isEnabled());
    EXPECT_FALSE(list->getQuickButton()->isVisible());
    // These two arrows stay attached and are only shown or hidden, so the lookup by tag finds them
    // in either state.
    EXPECT_FALSE(list->getRewardBackground()->getChildByTag(TaskWin::kQuickArrowTag)->isVisible());
    EXPECT_TRUE(list->getRewardBackground()->getChildByTag(TaskWin::kClaimArrowTag)->isVisible());
    EXPECT_EQ(text(list->getLabel("lab_QuestProgress")), "任务进度：6/6");

    // Choosing row 3 enables row 1 again and shows a task still running.
    list->on_btn_Quest_3(nullptr, kControlEventTouchUpInside);
    EXPECT_TRUE(list->getRow(1)->isEnabled());
    EXPECT_FALSE(list->getRow(3)->isEnabled());
    EXPECT_EQ(list->getSelected()->code, "daily01");
    EXPECT_FLOAT_EQ(list->getSelectionBar()->getPositionY(), list->getRow(3)->getPositionY());
    EXPECT_FALSE(list->getClaimButton()->isEnabled());
    // For a task still running the two buttons swap: the claim goes off and the gold button comes
    // on.
    EXPECT_TRUE(list->getCashButton()->isEnabled());
    EXPECT_FALSE(list->getRewardBackground()->getChildByTag(TaskWin::kClaimArrowTag)->isVisible());
    EXPECT_EQ(text(list->getLabel("lab_QuestTarget")), "每日任务1");
    EXPECT_EQ(text(list->getLabel("lab_QuestRewardCash")), "钞票：+500");
    EXPECT_EQ(text(list->getLabel("lab_QuestRewardExp")), "经验：+20");
    EXPECT_EQ(text(list->getLabel("lab_QuestProgress")), "任务进度：0/3");

    // Three tasks, none done: rows 4 and 5 hidden, row 1 chosen with its claim off.
    daily({{"daily01", "0"}, {"daily02", "1"}, {"daily11", "0"}});
    book->refresh();
    // The refresh replaced the window, so the old pointer is no longer valid here.
    list = book->getContent();
    ASSERT_NE(list, nullptr);
    // Three tasks fill rows 1 to 3.
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(list->getRow(row)->isVisible(), row <= 3) << row;
    // A row without a task is disabled as well as hidden. Row 1 is disabled for the other reason,
    // being the chosen one: with no done task the first in the list is selected.
    EXPECT_FALSE(list->getRow(4)->isEnabled());
    EXPECT_FALSE(list->getRow(1)->isEnabled());
    EXPECT_EQ(list->getSelected()->code, "daily01");
    EXPECT_FALSE(list->getClaimButton()->isEnabled());
    for (int row = 1; row <= 5; ++row) EXPECT_FALSE(list->getCompleteMark(row)->isVisible());
}

// The description carries colour marks. The plain label keeps the raw text but is hidden, and the
// markup label shows the same text cut into coloured runs without the marks.
TEST_F(QuestBookTest, ADescriptionShowsThroughTheColourLabelAndARewardItsIcon) {
    daily({{"daily11", "0"}});
    TaskRootWin* book = openBook();
    ASSERT_NE(book, nullptr);
    book->on_btn_DailyQuest(book->getDailyButton(), kControlEventTouchUpInside);
    TaskWin* list = book->getContent();
    ASSERT_NE(list, nullptr);
    ColorTTF* markup = list->getMarkup();
    ASSERT_NE(markup, nullptr);
    EXPECT_EQ(markup->getTag(), 123);
    EXPECT_FALSE(list->getLabel("lab_QuestInformation")->isVisible());
    // The o element holds a colour, here 0,255,0, that applies to the text after it until the
    // reset. So the potion's name is green and the closing count returns to the normal colour.
    EXPECT_EQ(text(list->getLabel("lab_QuestInformation")), "今日在商店购买<o>0,255,0</o>体力药水<reset>2瓶");
    // The markup label draws runs of the text: the green run is the potion's name.
    bool green = false;
    // One matching run is enough, and children that are not text labels are passed over. Text and
    // colour must match on the same run, so a green run with other words does not count.
    for (engine::Node* child : markup->getChildren())
        if (auto* run = dynamic_cast<engine::LabelTTF*>(child))
            green |= run->getString() == "体力药水" && run->getColor() == engine::Color3B(0, 255, 0);
    EXPECT_TRUE(green);
    EXPECT_TRUE(list->getRewardIcon()->isVisible());
    EXPECT_FLOAT_EQ(list->getRewardIcon()->getScale(), 0.5f);
    EXPECT_EQ(text(list->getLabel("lab_OtherRewardInformation")), "体力药水1瓶");
}

// Kind 41 has no quick button; its pointer hangs on the content area, outside the TaskWin.
// Choosing another row therefore has to remove it explicitly, since the TaskWin itself stays.
TEST_F(QuestBookTest, AClaimDailyTaskPointsAboveTheListAndAnotherKindTakesTheArrowAway) {
    daily({{"daily01", "0"}, {"daily02", "0"}});
    // Changed on the loaded task before the book opens. No task is done, so this first one is
    // selected at once and the pointer appears without a press.
    dailyAt(0)->type = 41;
    TaskRootWin* book = openBook();
    ASSERT_NE(book, nullptr);
    book->on_btn_DailyQuest(book->getDailyButton(), kControlEventTouchUpInside);
    TaskWin* list = book->getContent();
    ASSERT_NE(list, nullptr);
    engine::Node* area = book->getContentArea();
    engine::Node* pointer = area->getChildByTag(kArrowTag);
    ASSERT_NE(pointer, nullptr);
    EXPECT_FALSE(list->getQuickButton()->isVisible());
    // The pointer stands at 38 percent of the area's width and half its own height above the top
    // edge, so with a centred anchor its lower side touches the area.
    EXPECT_FLOAT_EQ(pointer->getPositionX(), area->getContentSize().width * 0.38f);
    EXPECT_FLOAT_EQ(pointer->getPositionY(), area->getContentSize().height + pointer->getContentSize().height / 2);
    // Row 2 holds daily02, which has a quick button. The pointer is detached, not hidden, so the
    // lookup gives null.
    list->on_btn_Quest_2(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(area->getChildByTag(kArrowTag), nullptr);
    EXPECT_TRUE(list->getQuickButton()->isVisible());
}

// Each kind's quick button picture and where its jump leads: the window shown in the frame in place of the
// book, or opened over the club (the frame closed).
TEST_F(QuestBookTest, EachKindJumpsToItsWindow) {
    struct Case {
        int kind;
        const char* goal;
        const char* picture;  // the quick button's normal frame, "" without a button
        const char* window;   // the class the jump shows, "" for none
        bool overClub;        // opened over the club, the frame closed
    };
    // The form of the goal depends on the kind: "beer" is looked up among the drinks, "item11"
    // among the items, and "001" becomes the outfit n001. Kinds that open a window without
    // pointing at anything leave it empty.
    const Case cases[] = {
        {1, "beer", "btn_Quickto_Wine_1.png", "DrinksWin", false},
        {2, "beer", "btn_Quickto_Expand_1.png", "DrinksWin", false},
        {3, "beer", "btn_Quickto_Levelup_1.png", "DrinksWin", false},
        {5, "emp02", "btn_Quickto_Hire_1.png", "HireWin", false},
        {39, "emp02", "btn_Quickto_Hire_1.png", "HireWin", false},
        {33, "", "btn_Quickto_Hire_1.png", "HireWin", false},
        {34, "", "btn_Quickto_Hire_1.png", "HireWin", false},
        {11, "", "btn_Quickto_Party_1.png", "PartyListWin", false},
        {12, "", "btn_Quickto_Party_1.png", "PartyListWin", false},
        // The party kinds that used to lead to the hire window.
        {13, "", "btn_Quickto_Party_1.png", "PartyListWin", false},
        {14, "", "btn_Quickto_Party_1.png", "PartyListWin", false},
        {22, "", "btn_Quickto_Party_1.png", "PartyListWin", false},
        {16, "", "btn_Quickto_Friend_1.png", "FriendsWin", false},
        {17, "", "btn_Quickto_Friend_1.png", "FriendsWin", false},
        {20, "", "btn_Quickto_Friend_1.png", "FriendsWin", false},
        {23, "", "btn_Quickto_Friend_1.png", "FriendsWin", false},
        {26, "", "btn_Quickto_Friend_1.png", "FriendsWin", false},
        {29, "", "btn_Quickto_Friend_1.png", "FriendsWin", false},
        {27, "item11", "btn_Quickto_Store_1.png", "StoreLayer", false},
        {32, "1", "btn_Quickto_GetCard_1.png", "StarCardTurnOverEffect", false},
        {35, "", "btn_Quickto_StarCard_1.png", "StarCardView", false},
        {36, "1", "btn_Quickto_StarCard_1.png", "StarCardView", false},
        {38, "", "btn_Quickto_Secretary_1.png", "SecPanelWin", true},
        {40, "", "btn_Quickto_Secretary_1.png", "SecPanelWin", true},
        {42, "item11", "btn_Quickto_Depot_1.png", "StorageRootWin", false},
        {43, "001", "btn_Quickto_Clothing_1.png", "ClothingWin", false},
        {44, "", "btn_Quickto_SelfInformation_1.png", "SelfInformationLayer", true},
        {37, "", "", "", false},  // the secretary's level: no jump
        {4, "18*16", "", "", false},
        {9, "", "", "", false},
    };
    // The first matching cast wins, so a class derived from another one in the list would have to
    // stand before it. Null gives an empty name and an unlisted class "other", which keeps a wrong
    // window readable in the failure text.
    auto classOf = [](engine::Node* n) -> std::string {
        if (!n) return "";
        if (dynamic_cast<DrinksWin*>(n)) return "DrinksWin";
        if (dynamic_cast<HireWin*>(n)) return "HireWin";
        if (dynamic_cast<PartyListWin*>(n)) return "PartyListWin";
        if (dynamic_cast<FriendsWin*>(n)) return "FriendsWin";
        if (dynamic_cast<StoreLayer*>(n)) return "StoreLayer";
        if (dynamic_cast<StarCardTurnOverEffect*>(n)) return "StarCardTurnOverEffect";
        if (dynamic_cast<StarCardView*>(n)) return "StarCardView";
        if (dynamic_cast<SecPanelWin*>(n)) return "SecPanelWin";
        if (dynamic_cast<StorageRootWin*>(n)) return "StorageRootWin";
        if (dynamic_cast<ClothingWin*>(n)) return "ClothingWin";
        if (dynamic_cast<SelfInformationLayer*>(n)) return "SelfInformationLayer";
        if (dynamic_cast<TaskRootWin*>(n)) return "TaskRootWin";
        return "other";
    };
    // The depot's goal is owned; the player is a man, whose outfits are "n…".
    ItemObj* owned = ItemObj::createForCode("item11", Global::instance()->ownPlayer.id);
    owned->num = 1;
    PlayerLogic::create()->putItem(owned);
    Global::instance()->ownPlayer.gender = 1;
    // Taken once for the whole loop, as none of these jumps changes the running scene.
    engine::Node* club = director()->getRunningScene();
    for (const Case& c : cases) {
        const std::string what = "kind " + std::to_string(c.kind);
        // A fresh list for each case, because the previous one overwrote its task's kind and goal
        // in place.
        daily({{"daily01", "0"}});
        dailyAt(0)->type = c.kind;
        dailyAt(0)->goalcode = c.goal;
        TaskRootWin* book = openBook();
        ASSERT_NE(book, nullptr) << what;
        // The single task is not done, so the book may open on the main tab and the daily one has
        // to be pressed.
        book->on_btn_DailyQuest(book->getDailyButton(), kControlEventTouchUpInside);
        TaskWin* list = book->getContent();
        ASSERT_NE(list, nullptr) << what;
        engine::ControlButton* quick = list->getQuickButton();
        // Fetched before the jump, while the book's window is certain to be there.
        engine::Node* quickArrow = list->getRewardBackground()->getChildByTag(TaskWin::kQuickArrowTag);
        if (*c.picture) {
            EXPECT_TRUE(quick->isVisible()) << what;
            EXPECT_TRUE(quick->isTouchEnabled()) << what;
            EXPECT_TRUE(quickArrow->isVisible()) << what;
            EXPECT_TRUE(shows(quick, c.picture, engine::kControlStateNormal)) << what;
            std::string pressed = c.picture;
            // The character before ".png" is the fifth from the end: btn_Quickto_Wine_1.png has 22
            // characters, so index 17, the 1, becomes 2. The pressed and the disabled state share
            // that picture.
            pressed.replace(pressed.size() - 5, 1, "2");
            EXPECT_TRUE(shows(quick, pressed, engine::kControlStateHighlighted)) << what;
            EXPECT_TRUE(shows(quick, pressed, engine::kControlStateDisabled)) << what;
        } else {
            EXPECT_FALSE(quick->isVisible()) << what;
            // Hiding is not enough: the button must also stop taking touches.
            EXPECT_FALSE(quick->isTouchEnabled()) << what;
            EXPECT_FALSE(quickArrow->isVisible()) << what;
        }
        // The frame and the number of children are noted before the jump, to tell a window placed
        // in the same frame from one added to the club.
        RootWin* frame = frameOnScreen();
        const std::size_t before = club->getChildrenCount();
        // Called for kinds without a button too. There it must do nothing, so the book stays the
        // frame's only content.
        list->on_btn_Qucikto(quick, kControlEventTouchUpInside);
        step(0);
        if (c.overClub) {
            EXPECT_EQ(frameOnScreen(), nullptr) << what << ": the frame closes";
            // Exactly one new child means that the last one is the opened window. The check is
            // fatal because the lines below depend on it.
            ASSERT_EQ(club->getChildrenCount(), before + 1) << what;
            engine::Node* opened = club->getChildren().back();
            EXPECT_EQ(classOf(opened), c.window) << what;
            if (auto* panel = dynamic_cast<SecPanelWin*>(opened)) {
                // Both kinds open the same window and differ only in the button pointed at: the
                // work sweep for 38, the quick completion for 40.
                engine::Node* pointed = c.kind == 38 ? panel->getWorkSweepBtn() : panel->getQuickCompleteBtn();
                EXPECT_TRUE(hasArrow(pointed)) << what;
            }
            if (auto* profile = dynamic_cast<SelfInformationLayer*>(opened)) {
                engine::Node* head = profile->changeHeadButton();
                ASSERT_TRUE(hasArrow(head)) << what << ": the arrow points at the change-head button";
                const engine::Node* arrow = head->getChildByTag(kArrowTag);
                // The arrow is a child of the button, so its position counts from the button's own
                // corner: centred across it and half the arrow's height above its top.
                EXPECT_EQ(arrow->getPosition(),
                          engine::Point(head->getContentSize().width / 2,
                                        head->getContentSize().height + arrow->getContentSize().height / 2))
                    << what;
            }
            // This window hangs on the club and not in a frame, so closeBook() would not remove
            // it. Left in place it would stay over the club during the next case.
            opened->removeFromParentAndCleanup(true);
        } else {
            // The jump must reuse the book's frame: the same pointer shows that no second frame
            // was opened.
            ASSERT_EQ(frameOnScreen(), frame) << what;
            EXPECT_EQ(classOf(frame->getContent()), *c.window ? c.window : "TaskRootWin") << what;
            EXPECT_EQ(frame->contentCount(), *c.window ? 2u : 1u) << what << ": the book stays for back";
            // The friend kinds share one window, and the add cell's task mark is checked for kind
            // 16 alone.
            if (auto* friends = dynamic_cast<FriendsWin*>(frame->getContent()); friends && c.kind == 16) {
                ASSERT_NE(friends->addCell(), nullptr) << what;
                EXPECT_TRUE(friends->addCell()->fromTask()) << what << ": the add cell opens the task's window";
            }
            if (auto* store = dynamic_cast<StoreLayer*>(frame->getContent())) {
                // Stays false when no cell has an arrow. Otherwise the cell that carries it
                // decides, so an arrow over another item fails as well.
                bool pointed = false;
                for (engine::Node* cell : store->getGoodsGrid()->getContainer()->getChildren()) {
                    // A goods cell carries its configuration row as user object. A cell with an
                    // arrow but no such row counts as a miss.
                    auto* row = dynamic_cast<const ItemConfig*>(cell->getUserObject());
                    if (hasArrow(cell)) pointed = row && row->code == "item11";
                }
                EXPECT_TRUE(pointed) << "the arrow stands above item11's cell";
            }
            if (auto* drinks = dynamic_cast<DrinksWin*>(frame->getContent())) {
                // If no drink has this code the lookup's null reaches hasArrow, and the check
                // fails without a crash.
                EXPECT_TRUE(hasArrow(drinks->getDrinkItemWithCode("beer"))) << what;
            }
            if (auto* depot = dynamic_cast<StorageRootWin*>(frame->getContent())) {
                bool pointed = false;
                // A depot cell can be without an item, hence the null check before its code is
                // read.
                for (StorageCellWin* cell : depot->cells())
                    if (hasArrow(cell)) pointed = cell->getItemData() && cell->getItemData()->code == "item11";
                EXPECT_TRUE(pointed) << "the arrow stands on the owned item11's cell";
            }
            if (auto* wardrobe = dynamic_cast<ClothingWin*>(frame->getContent())) {
                bool pointed = false;
                for (engine::Node* child : wardrobe->getGrid()->getContainer()->getChildren()) {
                    auto* cell = dynamic_cast<CellClothing*>(child);
                    // The goal is only "001"; the letter in front comes from the player's gender,
                    // which is why that is set before the loop.
                    if (cell && hasArrow(cell)) pointed = cell->getItemData() && cell->getItemData()->code == "n001";
                }
                EXPECT_TRUE(pointed) << "the arrow stands on the man's outfit n001";
            }
            // Closes the frame with the jumped-to window and the book beneath it, so the next case
            // starts without a frame.
            closeBook();
        }
    }
}

// Kind 8 stands apart from the table above because its jump takes the main screen away, which the
// loop there needs for its next case.
TEST_F(QuestBookTest, TheDecorationJumpLeavesTheMainScreenForTheShopAtTheGoal) {
    daily({{"daily01", "0"}});
    dailyAt(0)->type = 8;
    dailyAt(0)->goalcode = "ch01";
    TaskRootWin* book = openBook();
    ASSERT_NE(book, nullptr);
    book->on_btn_DailyQuest(book->getDailyButton(), kControlEventTouchUpInside);
    TaskWin* list = book->getContent();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(shows(list->getQuickButton(), "btn_Quickto_Decorate_1.png", engine::kControlStateNormal));
    // The jump destroys the main screen, so the fixture's pointer is dropped beforehand and
    // nothing can use it afterwards.
    screen = nullptr;
    list->on_btn_Qucikto(list->getQuickButton(), kControlEventTouchUpInside);
    step(0);
    Global* hub = Global::instance();
    EXPECT_EQ(hub->viewMain, nullptr) << "the main screen is gone with the quest book";
    EXPECT_EQ(hub->taskRootWin, nullptr);
    ASSERT_NE(hub->fitmentRootWin, nullptr);
    // The decoration screen takes the main screen's place within the running scene; the scene
    // itself is not replaced.
    EXPECT_EQ(hub->fitmentRootWin->getParent(), director()->getRunningScene());
    // The decoration shop is open over it.
    RootWin* shopFrame = hub->rootWin;
    ASSERT_NE(shopFrame, nullptr);
    EXPECT_NE(dynamic_cast<FitmentBuyWin*>(shopFrame->getContent()), nullptr);
}

// Both the book and its frame end up claiming the same touch, which shows that the book takes part
// in the touch without swallowing it.
TEST_F(QuestBookTest, TheBookClaimsEveryTouchAtPriorityOneAndLetsItGoOn) {
    TaskRootWin* book = openBook();
    ASSERT_NE(book, nullptr);
    RootWin* frame = frameOnScreen();
    ASSERT_NE(frame, nullptr);
    engine::TouchDispatcher* touches = director()->getTouchDispatcher();
    EXPECT_EQ(touches->getPriority(book), 1);
    // The frame at the same priority, registered before the book, is asked after it: it claims the touch
    // only when the book lets it go on.
    engine::InputDriver::touchBegan(7, 1, 1);
    // Read while the finger is still down, because the touch can be looked up by its id only until
    // it ends. The list is kept in a variable so that the checks can follow the release.
    const std::vector<engine::TargetedTouchDelegate*> claimers = touches->claimersOf(touches->findTouch(7));
    engine::InputDriver::touchEnded(7, 1, 1);
    // Fatal, since the two entries are indexed next.
    ASSERT_EQ(claimers.size(), 2u);
    // The casts turn both windows into the delegate type the list holds, so that the pointers
    // compare as the same type.
    EXPECT_EQ(claimers[0], static_cast<engine::TargetedTouchDelegate*>(book));
    EXPECT_EQ(claimers[1], static_cast<engine::TargetedTouchDelegate*>(frame));
}

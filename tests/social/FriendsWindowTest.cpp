// The older friends window over the test game server: the grid in batches of twelve, the filters, the add
// cell's task arrow, deleting a friend, the friend tips and the visit they lead to.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "club/ViewMainMenu.h"
#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/ScrollView.h"
#include "guide/Task.h"
#include "guide/TaskLogic.h"
#include "net/JsonDictCodec.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/hub/RootWin.h"
#include "social/AddFriendListItem.h"
#include "social/AddFriendsWin.h"
#include "social/CellFriendListItemWin.h"
#include "social/FriendsOfMineTip.h"
#include "social/FriendsOfOtherTip.h"
#include "social/FriendsWin.h"
#include "social/HintLeaveMessageWin.h"
#include "social/Neighbor.h"
#include "support/MainScreenSession.h"

namespace {

using engine::kControlEventTouchDown;
using engine::kControlEventTouchUpInside;

// Builds a player from a dictionary of text values, the numbers included, by handing the row to
// Neighbor::create. An empty name becomes "p" plus the id, so player(30001, 0) is called "p30001".
// The row has no "dis" and no "origin"; a test that needs them sets the fields on the returned
// object. Gender 0 is what the women filter keeps and 1 what the men filter keeps.
engine::RefPtr<Neighbor> player(int id, int gender, const std::string& name = "", int vip = 0) {
    auto* row = engine::Dictionary::create();
    auto put = [row](const char* key, const std::string& value) { row->setObject(engine::String::create(value), key); };
    put("id", std::to_string(id));
    put("level", "12");
    put("degree", "0");
    put("nickName", name.empty() ? "p" + std::to_string(id) : name);
    put("icon", "head101.png");
    put("coins", "0");
    put("employerID", "-1");
    put("hiredTime", "0");
    put("gender", std::to_string(gender));
    put("city", "杭州");
    put("vip", std::to_string(vip));
    put("signText", "晚安");
    return engine::adopt(Neighbor::create(row));
}

// Fixture for the tests below. A test fills the friend table first, then calls open(), which goes
// through the real feature menu, so the window sits in the shared frame as it does in play. Button
// handlers are mostly called directly; the test of touches outside the tip is the one that sends
// touches through the input driver.
class FriendsWindowTest : public MainScreenSession {
protected:
    // The frame is closed, and one step run, while the session is still up; the base class takes
    // the session down last.
    void TearDown() override {
        // A visit may have taken the main screen away with its club.
        if (RootWin* frame = Global::instance()->rootWin) frame->close();
        step(0);
        MainScreenSession::TearDown();
    }

    // The friend table holds these players only (the built-in assistants and the guide friend aside).
    static void setFriends(const std::vector<engine::RefPtr<Neighbor>>& players) {
        // This is a reference to the table PlayerLogic itself holds, so the window sees the change
        // the next time it builds its list. Entries are keyed by id, so the ids in one call must
        // differ.
        engine::Dictionary& table = PlayerLogic::create()->friendTable;
        table.removeAllObjects();
        for (const auto& p : players) table.setObject(p.get(), p->id);
    }
    // Ids run on from firstId and genders alternate starting with 0: friends(3) gives 30001, 30002
    // and 30003 with genders 0, 1 and 0. The grid tests rely on the ids being consecutive to work
    // out a cell's place.
    static std::vector<engine::RefPtr<Neighbor>> friends(int count, int firstId = 30001) {
        std::vector<engine::RefPtr<Neighbor>> out;
        for (int i = 0; i < count; ++i) out.push_back(player(firstId + i, i % 2));
        return out;
    }

    // The friends window as the feature menu opens it in the shared frame.
    FriendsWin* open() {
        screen->onMenuControlBtnClicked(nullptr);
        RootWin* frame = frameOnScreen();
        auto* menu = frame ? dynamic_cast<ViewMainMenu*>(frame->getContent()) : nullptr;
        // EXPECT with a plain return is used because gtest's ASSERT macros only work in functions
        // returning void. A null frame also gives a null menu, so the return below comes before
        // frame is used again.
        EXPECT_NE(menu, nullptr);
        if (!menu) return nullptr;
        menu->onFriendsBtnClicked(nullptr);
        // The friends window replaces the menu as the content of the same frame, so the content is
        // read again and menu is not used past this point.
        auto* window = dynamic_cast<FriendsWin*>(frame->getContent());
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Finds friend cells by their type, which leaves the add cell out: three friends give three
    // entries here but four children in laidOut().
    static std::vector<CellFriendListItemWin*> cells(FriendsWin* window) {
        return childrenOf<CellFriendListItemWin>(window->getList()->getContainer());
    }
    // Counts the nodes really present in the list, the add cell included. It can be lower than the
    // grid's cellCount(), which also counts places that have no cell built.
    static unsigned laidOut(FriendsWin* window) { return window->getList()->getContainer()->getChildrenCount(); }
    // Calls the cell's handler directly with the press and the release, without routing a touch
    // through its button. A cell whose button is disabled can therefore still be tapped this way.
    static void tap(CellFriendListItemWin* cell) {
        cell->on_btn_FriendCell(nullptr, kControlEventTouchDown);
        cell->on_btn_FriendCell(nullptr, kControlEventTouchUpInside);
    }
    // Gives null when there is no tip of this type and also when there is more than one, so a tip
    // opened twice fails a test just as a missing one does. Tests that tap repeatedly must have
    // the earlier tip gone first.
    template <class Tip>
    static Tip* tipIn(FriendsWin* window) {
        std::vector<Tip*> tips = childrenOf<Tip>(window);
        return tips.size() == 1 ? tips[0] : nullptr;
    }
    // A touch put down and lifted at a point of the window.
    static void touchAt(const engine::Point& at) {
        // The point is in world coordinates; callers convert from the tip's parent. The step lets
        // a tip closed by the touch be gone before the test looks for it.
        engine::InputDriver::tap(at.x, at.y);
        step(0);
    }
};

TEST_F(FriendsWindowTest, TheGridFillsTwelveCellsAtOnceAndTwelveMoreEveryHalfSecond) {
    struct Case {
        int friends;
        unsigned first, later, last;  // cells laid out at once, 0.5 s later and 1 s later
        int rows;
        bool scrolls;
    };
    // The add cell takes a place, so 25 friends need 26 places: 26 / 4 rounded up is 7 rows. Their
    // batches lay out 12, then 24, then 26 places, but five rows of four cap the built cells at
    // 20. The list scrolls only when there are more than three rows.
    const Case cases[] = {
        {0, 1, 1, 1, 1, false},      // the add cell alone
        {11, 12, 12, 12, 3, false},  // three full rows
        {12, 12, 13, 13, 4, true},   // the thirteenth cell comes with the next batch
        // Batches past the view's three rows and two beyond are laid out but not built.
        {25, 12, 20, 20, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.friends) + " friends");
        setFriends(friends(c.friends));
        FriendsWin* window = open();
        ASSERT_NE(window, nullptr);
        engine::ScrollView* list = window->getList();
        // Checked before any step: the first batch is already there when the window opens.
        EXPECT_EQ(laidOut(window), c.first);
        step(0.5f);
        EXPECT_EQ(laidOut(window), c.later);
        step(0.5f);
        EXPECT_EQ(laidOut(window), c.last);
        EXPECT_EQ(window->getGrid().rowCount, c.rows);
        EXPECT_EQ(list->isTouchEnabled(), c.scrolls);

        // Four to a row from the top-left, 25 in from each column's edge; the add cell first.
        const engine::Size view = list->getViewSize();
        // A row is a third of the view, and the content is never shorter than the view. Seven rows
        // give 7/3 of the view's height, while one row still gives the full height.
        const float height = std::max(static_cast<float>(c.rows) * view.height / 3, view.height);
        EXPECT_FLOAT_EQ(list->getContentSize().height, height);
        // The y axis points up, so this offset lines the content's top up with the view's top.
        // With seven rows it is minus 4/3 of the view's height; with three or fewer it is 0.
        EXPECT_FLOAT_EQ(list->getContentOffset().y, view.height - height);
        AddFriendListItem* add = window->addCell();
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(add->getTag(), 1001);
        EXPECT_FLOAT_EQ(add->getPositionX(), 25);
        EXPECT_FLOAT_EQ(add->getPositionY(), height - view.height / 3);
        for (CellFriendListItemWin* cell : cells(window)) {
            // A friend cell's tag is its friend's id, and the add cell holds place 0, so friend
            // 30001 is at place 1. Friend 30004 is at place 4, which is column 0 of the second
            // row: x is 25 and y is the content height less two rows.
            const int i = cell->getTag() - 30001 + 1;
            EXPECT_FLOAT_EQ(cell->getPositionX(), static_cast<float>(i % 4) * view.width / 4 + 25) << i;
            EXPECT_FLOAT_EQ(cell->getPositionY(), height - static_cast<float>(i / 4 + 1) * view.height / 3) << i;
        }
        // The next case opens the window afresh, so that its first batch is counted from an empty
        // list.
        frameOnScreen()->close();
        step(0);
    }
}

// 100,000 friends: the grid still grows twelve cells every 0.5 s, but only the cells near the view are built;
// scrolling shows each place's friend in the table's order, a tap opens that friend's tip, and a cell made
// again after its friend was deleted still says so.
TEST_F(FriendsWindowTest, AHundredThousandFriendsBuildOnlyTheCellsNearTheView) {
    setFriends(friends(100000));
    FriendsWin* window = open();
    ASSERT_NE(window, nullptr);
    engine::ScrollView* list = window->getList();
    EXPECT_EQ(laidOut(window), 12u);
    // The batch made on opening plus eight more give 9 * 12 = 108 places, and 108 / 4 = 27 rows.
    step(0.5f, 8);  // 9 batches: 108 cells, 27 rows laid out
    EXPECT_EQ(window->getGrid().cellCount(), 108);
    EXPECT_EQ(laidOut(window), 20u) << "three rows in view and two below";
    const engine::Size view = list->getViewSize();
    // The height is read once, which is enough because no step runs from here on and so no timed
    // batch makes the content taller. 27 rows make it nine views high.
    const float rowHeight = view.height / 3, height = window->getGrid().contentHeight;
    engine::Array* shown = window->getShownFriends();
    auto scrollToRow = [&](int row) {
        // Row 0 gives the offset for the top of the list, and each further row moves the content
        // up by one row height. Row 24 gives offset 0, the bottom of the list, since 3 - 27 + 24
        // rows is 0.
        list->setContentOffset(engine::Point(0, view.height - height + row * rowHeight));
    };
    for (int top : {0, 1, 12, 24}) {
        SCOPED_TRACE(top);
        scrollToRow(top);
        // 28 is seven rows of four: the three in view and up to two spare rows on either side.
        EXPECT_LE(laidOut(window), 28u);
        for (int i = top * 4; i < top * 4 + 12; ++i) {
            if (i == 0) continue;  // the add cell
            auto* cell = dynamic_cast<CellFriendListItemWin*>(window->getGrid().cellAt(i));
            ASSERT_NE(cell, nullptr) << i;
            // Place i shows friend i - 1 because the add cell has place 0. The comparison is of
            // pointers, so the cell must hold the very object from the shown list.
            EXPECT_EQ(cell->getNeighbor(), shown->objectAtIndex(static_cast<unsigned>(i - 1))) << i;
            EXPECT_FLOAT_EQ(cell->getPositionX(), static_cast<float>(i % 4) * view.width / 4 + 25) << i;
            EXPECT_FLOAT_EQ(cell->getPositionY(), height - static_cast<float>(i / 4 + 1) * rowHeight) << i;
        }
    }
    // Place 99 is the last column of row 24, so it is in view after the final scroll of the loop.
    auto* cell = dynamic_cast<CellFriendListItemWin*>(window->getGrid().cellAt(99));
    ASSERT_NE(cell, nullptr);
    const int id = cell->getNeighbor()->id;
    tap(cell);
    FriendsOfMineTip* tip = tipIn<FriendsOfMineTip>(window);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getNeighbor()->id, id);
    tip->removeFromParentAndCleanup(true);
    // This is the notification the confirmation box names for its OK button, with the friend's id
    // as text. Posting it here takes the place of going through the tip and the box.
    engine::NotificationCenter::getInstance()->postNotification("FIRENDS_DELETE_OK",
                                                                engine::String::create(std::to_string(id)));
    EXPECT_TRUE(cell->getDeletedMark()->isVisible());
    scrollToRow(0);
    // Row 24 is far outside the rows kept near the top, so the place has no cell now. The old cell
    // pointer must not be used after this scroll.
    EXPECT_EQ(window->getGrid().cellAt(99), nullptr);
    scrollToRow(24);
    auto* again = dynamic_cast<CellFriendListItemWin*>(window->getGrid().cellAt(99));
    ASSERT_NE(again, nullptr);
    // The cell was filled anew for this place, so the mark can only come from a record of the
    // deletion kept outside the cell.
    EXPECT_TRUE(again->getDeletedMark()->isVisible());
}

// Cells that scroll out are filled again for the friends scrolling in: far and back, every shown cell shows
// its own friend, a deleted friend's mark stays with that friend and not with the cell, and a tap on a reused
// cell opens the tip of that cell's friend.
TEST_F(FriendsWindowTest, ReusedCellsShowAndOpenTheirOwnFriendFarAndBack) {
    constexpr int kFriends = 2000;
    setFriends(friends(kFriends));
    FriendsWin* window = open();
    ASSERT_NE(window, nullptr);
    engine::Array* shown = window->getShownFriends();
    // The count comes from the window's own list, which may hold more than the table was given.
    // With the add cell there are n + 1 places; the loop below loads the batches directly, about
    // 166 more for 2,000 friends, instead of waiting half a second for each.
    const int n = static_cast<int>(shown->count());
    ASSERT_GE(n, kFriends);
    while (window->getGrid().cellCount() < n + 1) window->loadFriends();
    engine::ScrollView* list = window->getList();
    const engine::Size view = list->getViewSize();
    const float rowHeight = view.height / 3, height = window->getGrid().contentHeight;
    // Holding references keeps these nodes alive, so no newly made cell can turn up at the address
    // of a freed one. That makes the pointer comparison further down real proof of reuse.
    std::vector<engine::RefPtr<engine::Node>> firstCells;
    for (CellFriendListItemWin* cell : cells(window)) firstCells.emplace_back(cell);
    struct Case {
        int top;     // the grid row at the view's top
        int tap;     // the cell tapped there (index in the grid), or -1
        int remove;  // the cell whose friend is deleted there, or -1
    };
    // Row 300 holds places 1200 to 1211, where 1205 is tapped and the friend of 1206 deleted.
    // After a trip near the end and back to the top, row 300 is shown again to check that the mark
    // returned with that friend, and 1206 itself is tapped. Row 497 holds places 1988 to 1999.
    const Case cases[] = {{300, 1205, 1206}, {497, 1995, -1}, {0, 5, -1}, {300, 1206, -1}, {1, -1, -1}};
    std::set<int> deleted;
    bool reused = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        list->setContentOffset(engine::Point(0, view.height - height + c.top * rowHeight));
        // The deletion comes after the scroll, while that friend's cell is built, so the first
        // check is of a live cell being marked. Later cases check cells filled after the deletion.
        if (c.remove >= 0) {
            const int id = dynamic_cast<Neighbor*>(shown->objectAtIndex(static_cast<unsigned>(c.remove - 1)))->id;
            engine::NotificationCenter::getInstance()->postNotification("FIRENDS_DELETE_OK",
                                                                        engine::String::create(std::to_string(id)));
            deleted.insert(id);
        }
        // Starts at 1 for the top row to pass over the add cell, and stops at n, the last friend's
        // place.
        for (int i = std::max(c.top * 4, 1); i < c.top * 4 + 12 && i <= n; ++i) {
            auto* cell = dynamic_cast<CellFriendListItemWin*>(window->getGrid().cellAt(i));
            ASSERT_NE(cell, nullptr) << i;
            // The first cells were built for places 0 to 19. Finding one of those nodes at place
            // 40 or beyond means that it was filled again for another friend.
            for (const auto& first : firstCells) reused = reused || (first.get() == cell && i >= 40);
            auto* friendOf = dynamic_cast<Neighbor*>(shown->objectAtIndex(static_cast<unsigned>(i - 1)));
            EXPECT_EQ(cell->getNeighbor(), friendOf) << i;
            EXPECT_EQ(cell->getTag(), friendOf->id) << i;
            EXPECT_EQ(cell->getNameLabel()->getString(), friendOf->nickName) << i;
            EXPECT_EQ(cell->getLevelLabel()->getString(), std::to_string(friendOf->level)) << i;
            // Checked in both directions: a deleted friend must have the mark, and a friend who
            // was not deleted must not inherit it from whoever the cell showed before. The button
            // follows the same rule in reverse.
            EXPECT_EQ(cell->getDeletedMark()->isVisible(), deleted.count(friendOf->id) == 1) << i;
            EXPECT_EQ(cell->getCellButton()->isEnabled(), deleted.count(friendOf->id) == 0) << i;
            EXPECT_FALSE(cell->getChooseMark()->isVisible()) << i;
            EXPECT_FLOAT_EQ(cell->getPositionY(), height - static_cast<float>(i / 4 + 1) * rowHeight) << i;
        }
        if (c.tap < 0) continue;
        auto* cell = dynamic_cast<CellFriendListItemWin*>(window->getGrid().cellAt(c.tap));
        ASSERT_NE(cell, nullptr);
        // In the fourth case this is the deleted friend, whose button is disabled; the tip still
        // opens because tap() calls the handler itself.
        tap(cell);
        FriendsOfMineTip* tip = tipIn<FriendsOfMineTip>(window);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getNeighbor(), shown->objectAtIndex(static_cast<unsigned>(c.tap - 1)));
        // Removed before the next case, as tipIn() gives null when two tips are open.
        tip->removeFromParentAndCleanup(true);
    }
    // Without this check the test would also pass if a new cell were made for each place.
    EXPECT_TRUE(reused) << "the cells read at the top were filled again for friends far below";
}

TEST_F(FriendsWindowTest, CellsShowTheirFriendAndTheFiltersKeepMenOrWomen) {
    auto woman = player(30002, 0, "小鹿");
    // The distance is set on the object because player() leaves "dis" out of the row. The label
    // shows it in metres.
    woman->dis = 850;
    setFriends({player(30001, 1, "阿杰"), woman, player(30003, 1, "大熊")});
    FriendsWin* window = open();
    ASSERT_NE(window, nullptr);
    // Type 1 is the filter a new window starts with, and it lists men and women alike.
    EXPECT_EQ(window->getSelectType(), 1);
    ASSERT_EQ(cells(window).size(), 3u);
    CellFriendListItemWin* second = window->friendCell(30002);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getNameLabel()->getString(), "小鹿");
    EXPECT_EQ(second->getLevelLabel()->getString(), "12");
    EXPECT_EQ(second->getDistanceLabel()->getString(), "850米");
    EXPECT_EQ(window->friendCell(30001)->getDistanceLabel()->getString(), "0米");  // no "dis": 0
    EXPECT_FALSE(second->getDeletedMark()->isVisible());
    EXPECT_FALSE(second->getChooseMark()->isVisible());

    struct Case {
        void (FriendsWin::*press)(engine::Ref*, engine::ControlEvent);
        std::vector<int> shown;
    };
    // The order matters. The window starts on all friends, so each of these presses changes the
    // filter and rebuilds the list. The last one returns to all, which makes the repeated press
    // after the loop one on the filter already chosen.
    const Case cases[] = {{&FriendsWin::on_btn_Woman, {30002}},
                          {&FriendsWin::on_btn_Man, {30001, 30003}},
                          {&FriendsWin::on_btn_All, {30001, 30002, 30003}}};
    for (const Case& c : cases) {
        (window->*c.press)(nullptr, kControlEventTouchUpInside);
        std::vector<int> ids;
        for (CellFriendListItemWin* cell : cells(window)) ids.push_back(cell->getTag());
        // Comparing vectors checks the order of the cells as well as which friends are shown.
        EXPECT_EQ(ids, c.shown);
        EXPECT_NE(window->addCell(), nullptr);
    }

    // The filter already chosen rebuilds nothing: a cell marked deleted keeps its mark.
    window->friendCell(30003)->deleted();
    window->on_btn_All(nullptr, kControlEventTouchUpInside);
    EXPECT_TRUE(window->friendCell(30003)->getDeletedMark()->isVisible());

    // Women only, with no woman among the friends: the add cell alone.
    setFriends({player(30001, 1), player(30003, 1)});
    // The filter changes from all to women, so the list is rebuilt from the table set just above
    // without opening the window again.
    window->on_btn_Woman(nullptr, kControlEventTouchUpInside);
    EXPECT_TRUE(cells(window).empty());
    EXPECT_EQ(laidOut(window), 1u);
}

// Friend cells carry their friend's id as tag and the add cell carries 1001, so this friend's cell
// has the same tag as the add cell. A search of the list by tag alone could return either of them.
TEST_F(FriendsWindowTest, AFriendWhoseIdIs1001IsNeverTakenForTheAddCell) {
    setFriends({player(30001, 1), player(1001, 0, "一千零一")});
    FriendsWin* window = open();
    ASSERT_NE(window, nullptr);

    // Task mode points at the add cell, wherever a friend carries its tag.
    window->setTask(true);
    AddFriendListItem* add = window->addCell();
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->fromTask());
    // The arrow sits in the list's container, not in the add cell, so its expected place is the
    // cell's position plus a share of its size. For a cell of 200 by 100 that is 103 to the right
    // and 75 up.
    engine::Node* arrow = CellFriendListItemWin::guideArrowIn(window->getList()->getContainer());
    ASSERT_NE(arrow, nullptr);
    const engine::Size size = add->getContentSize();
    EXPECT_FLOAT_EQ(arrow->getPositionX(), add->getPositionX() + size.width / 2 * 1.03f);
    EXPECT_FLOAT_EQ(arrow->getPositionY(), add->getPositionY() + size.height / 2 * 1.5f);

    // Deleting that friend marks the friend's cell, not the add cell, before the server answers.
    engine::NotificationCenter::getInstance()->postNotification("FIRENDS_DELETE_OK", engine::String::create("1001"));
    // No step and no server exchange has run since the notification, so the mark must be set while
    // the notification is handled.
    CellFriendListItemWin* deleted = window->friendCell(1001);
    ASSERT_NE(deleted, nullptr);
    EXPECT_TRUE(deleted->getDeletedMark()->isVisible());
    EXPECT_FALSE(deleted->getCellButton()->isEnabled());
    // The same add cell must still be in the list: the deletion may neither replace it nor take it
    // out.
    EXPECT_EQ(window->addCell(), add);
    EXPECT_EQ(add->getParent(), window->getList()->getContainer());
    EXPECT_FALSE(window->friendCell(30001)->getDeletedMark()->isVisible());

    // The add cell then opens the add-friends window in the frame, told of the task.
    add->on_btn_AddFriendCell(nullptr, kControlEventTouchDown);
    add->on_btn_AddFriendCell(nullptr, kControlEventTouchUpInside);
    // The add-friends window has taken the friends window's place as the frame's content, so
    // window is not used from here on.
    auto* adding = dynamic_cast<AddFriendsWin*>(frameOnScreen()->getContent());
    ASSERT_NE(adding, nullptr);
    EXPECT_TRUE(adding->isTask());
}

// Follows a deletion from end to end: cell, tip, confirmation box, then OK, which marks the cell
// and sends the request. The other tests start from the notification instead.
TEST_F(FriendsWindowTest, TheTipOfAFriendDeletesAfterTheBoxAndTheCellIsMarkedAtOnce) {
    setFriends({player(30001, 1, "阿杰"), player(30002, 0)});
    FriendsWin* window = open();
    ASSERT_NE(window, nullptr);
    CellFriendListItemWin* cell = window->friendCell(30001);
    ASSERT_NE(cell, nullptr);
    tap(cell);
    FriendsOfMineTip* tip = tipIn<FriendsOfMineTip>(window);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getNameLabel()->getString(), "阿杰");
    EXPECT_EQ(tip->getLevelLabel()->getString(), "12");
    EXPECT_EQ(tip->getPlaceLabel()->getString(), "杭州");
    EXPECT_EQ(tip->getSignLabel()->getString(), "晚安");
    EXPECT_TRUE(tip->getDeleteButton()->isEnabled());

    tip->on_btn_DelFriend(nullptr, kControlEventTouchUpInside);
    step(0);
    // The tip goes as soon as delete is pressed, before the player has answered the box.
    EXPECT_EQ(tipIn<FriendsOfMineTip>(window), nullptr);
    MsgBoxWin* box = lastBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(boxText(box), "是否删除好友？");
    // The box carries the name of the notification that the friends window reacts to; this name is
    // what links OK to the deletion.
    EXPECT_EQ(box->getOkName(), "FIRENDS_DELETE_OK");
    // Opening the box alone deletes nothing; the mark must wait for OK.
    EXPECT_FALSE(cell->getDeletedMark()->isVisible());
    ASSERT_TRUE(exchange([&] { box->on_ok_click(nullptr, kControlEventTouchUpInside); }));
    EXPECT_TRUE(cell->getDeletedMark()->isVisible());
    const auto sent = server.requestsNamed("delFriend");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params()["id"], "30001");
}

TEST_F(FriendsWindowTest, ABuiltInFriendCannotBeDeletedOrWrittenToAndAnInformationTipHasNoButtons) {
    // The tip is opened straight on the running scene, with no friends window, and the one tip
    // serves all the cases in turn.
    FriendsOfMineTip* tip = dynamic_cast<FriendsOfMineTip*>(
        Global::openSubUI(FriendsOfMineTip::kLayoutFile, FriendsOfMineTip::kClassName, FriendsOfMineTipLoader::loader(),
                          director()->getRunningScene()));
    ASSERT_NE(tip, nullptr);
    struct Case {
        int id;
        bool withButtons;
        bool deletable, visible;
    };
    // Ids 100 and -2 are built-in friends: they can be visited but neither deleted nor written to.
    // 101 is just past the first of them and behaves as an ordinary friend. In the last row it is
    // the false flag, not the id, that takes the buttons away.
    const Case cases[] = {
        {100, true, false, true}, {101, true, true, true}, {-2, true, false, true}, {20001, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Both buttons are switched on before each case, so a disabled one was disabled by this
        // setNeighbor call and not left over from the case before.
        tip->getDeleteButton()->setEnabled(true);
        tip->getMessageButton()->setEnabled(true);
        tip->setNeighbor(player(c.id, 1).get(), c.withButtons);
        EXPECT_EQ(tip->getDeleteButton()->isEnabled(), c.deletable);
        EXPECT_EQ(tip->getMessageButton()->isEnabled(), c.deletable);
        EXPECT_EQ(tip->getVisitButton()->isVisible(), c.visible);
        EXPECT_EQ(tip->getVisitButton()->isEnabled(), c.visible);
    }
}

TEST_F(FriendsWindowTest, ATouchOutsideTheTipClosesItAndOneInsideDoesNot) {
    setFriends({player(30001, 1)});
    FriendsWin* window = open();
    ASSERT_NE(window, nullptr);
    tap(window->friendCell(30001));
    FriendsOfMineTip* tip = tipIn<FriendsOfMineTip>(window);
    ASSERT_NE(tip, nullptr);
    // The box is in the coordinates of the tip's parent, so it is the parent that converts the
    // points to world space.
    const engine::Rect box = tip->boundingBox();
    // Middle of the tip, 5 above its lower edge. The inside touch has to come first, since the
    // outside one closes the tip.
    const engine::Point inside =
        tip->getParent()->convertToWorldSpace(engine::Point(box.origin.x + box.size.width / 2, box.origin.y + 5));
    touchAt(inside);
    EXPECT_EQ(tipIn<FriendsOfMineTip>(window), tip);
    // 20 beyond the upper right corner in both directions, so clear of the tip on either axis.
    const engine::Point outside = tip->getParent()->convertToWorldSpace(
        engine::Point(box.origin.x + box.size.width + 20, box.origin.y + box.size.height + 20));
    touchAt(outside);
    EXPECT_EQ(tipIn<FriendsOfMineTip>(window), nullptr);
}

TEST_F(FriendsWindowTest, TheTipsVisitTheFriendLeaveAMessageAndAskAStrangerForFriendship) {
    setFriends({player(20001, 1, "阿杰")});
    FriendsWin* window = open();
    ASSERT_NE(window, nullptr);

    // A message: the leave-a-message box on the frame, for that friend.
    tap(window->friendCell(20001));
    tipIn<FriendsOfMineTip>(window)->on_btn_SendMsg(nullptr, kControlEventTouchUpInside);
    step(0);
    // The message box is a child of the shared frame, not of the friends window, so it is looked
    // for there.
    std::vector<HintLeaveMessageWin*> boxes = childrenOf<HintLeaveMessageWin>(frameOnScreen());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getNeighbor()->id, 20001);
    boxes[0]->on_btn_Cancel(nullptr, kControlEventTouchUpInside);

    // A stranger's tip (the add-friends lists use the same cell) asks with the origin it was found by.
    CellFriendListItemWin* stranger = dynamic_cast<CellFriendListItemWin*>(
        Global::openSubUI(CellFriendListItemWin::kLayoutFile, CellFriendListItemWin::kClassName,
                          CellFriendListItemWinLoader::loader(), window->getList()->getContainer()));
    ASSERT_NE(stranger, nullptr);
    auto recommended = player(40001, 0, "路人");
    recommended->origin = 3;
    // The false flag marks the player as not a friend, and a tap then opens the other kind of tip,
    // the one with the add button.
    stranger->setNeighbor(recommended.get(), false);
    stranger->setTask(true);
    tap(stranger);
    FriendsOfOtherTip* other = tipIn<FriendsOfOtherTip>(window);
    ASSERT_NE(other, nullptr);
    // The tap hands the task over: the cell is no longer in task mode and the arrow now stands in
    // the tip, at 84% of its width and 32% of its height.
    EXPECT_FALSE(stranger->isTask());
    engine::Node* arrow = other->getChildByTag(1000);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->getPositionX(), other->getContentSize().width * 0.84f);
    EXPECT_FLOAT_EQ(arrow->getPositionY(), other->getContentSize().height * 0.32f);
    ASSERT_TRUE(exchange([&] { other->on_btn_AddFriend(nullptr, kControlEventTouchUpInside); }));
    // The request name is spelled this way in the protocol, so the lookup must use the same
    // spelling.
    const auto asked = server.requestsNamed("sendRequset");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].params()["receiver"], "40001");
    EXPECT_EQ(asked[0].params()["sender"], Global::instance()->ownUserId);
    EXPECT_EQ(asked[0].params()["type"], "0");

    // Visiting: the tip goes and the friend's club is asked for.
    tap(window->friendCell(20001));
    FriendsOfMineTip* tip = tipIn<FriendsOfMineTip>(window);
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(exchange([&] { tip->on_btn_VisitFriend(nullptr, kControlEventTouchUpInside); }));
    // Other player loads may have been sent earlier in the session, so only the last one is
    // compared with the friend's id.
    const auto loads = server.requestsNamed("getPlayer");
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.back().params()["id"], "20001");
}

}  // namespace

// A stranger's tip asks with the origin the stranger was found by: only a recommended player's request
// counts a step of the friends task (goal kind 16).
TEST_F(FriendsWindowTest, OnlyARequestToARecommendedPlayerCountsTheFriendsTask) {
    FriendsWin* window = open();
    ASSERT_NE(window, nullptr);
    Global::instance()->ownPlayer.tasks = ",task005,";
    engine::RefPtr<engine::Dictionary> tasks(
        JsonDictCodec::deserializeObject(R"({"ret":"0","p":[{"code":"task006","num":"0"}]})"));
    TaskLogic::create()->loadTasksOk(tasks.get());
    engine::RefPtr<engine::Array> running(TaskLogic::create()->getRuningTask());
    ASSERT_GE(running->count(), 1u);
    // The task object belongs to the running list, so setting its fields here changes what the
    // task logic sees. With 0 of 5 steps done, the single step counted in this test cannot
    // complete the task.
    auto* task = static_cast<Task*>(running->objectAtIndex(0));
    task->type = 16;
    task->goalcode = "";
    task->num = 0;
    task->goal = 5;
    task->completed = false;

    // counted is how many addTaskNum requests the press should add. Origin 3 is a recommended
    // player and adds one; origins 1, 2 and 0 add none.
    struct Case {
        int id, origin;
        std::size_t counted;
    } cases[] = {{40001, 3, 1}, {40002, 1, 0}, {40003, 2, 0}, {40004, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("origin " + std::to_string(c.origin));
        CellFriendListItemWin* stranger = dynamic_cast<CellFriendListItemWin*>(
            Global::openSubUI(CellFriendListItemWin::kLayoutFile, CellFriendListItemWin::kClassName,
                              CellFriendListItemWinLoader::loader(), window->getList()->getContainer()));
        ASSERT_NE(stranger, nullptr);
        auto found = player(c.id, 0, "路人");
        found->origin = c.origin;
        stranger->setNeighbor(found.get(), false);
        tap(stranger);
        FriendsOfOtherTip* other = tipIn<FriendsOfOtherTip>(window);
        ASSERT_NE(other, nullptr);
        // The server keeps the requests of earlier cases, so the test compares the growth in their
        // number: for origin 3 from 0 to 1, then no change. For the same reason the request to the
        // stranger is read from the end of the log.
        const std::size_t before = server.requestsNamed("addTaskNum").size();
        sentBy([&] { other->on_btn_AddFriend(nullptr, kControlEventTouchUpInside); });
        const auto asked = server.requestsNamed("sendRequset");
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back().params()["receiver"], std::to_string(c.id));
        const auto counted = server.requestsNamed("addTaskNum");
        ASSERT_EQ(counted.size(), before + c.counted);
        if (c.counted) {
            EXPECT_EQ(counted.back().params()["code"], task->code);
        }
        while (MsgBoxWin* box = lastBox()) box->on_ok_click(nullptr, kControlEventTouchUpInside);
        // The stranger's cell goes, after the boxes have been answered, so the next case starts
        // with one stranger in the list.
        stranger->removeFromParentAndCleanup(true);
        step(0);
    }
}

// Both tips show the VIP mark of the player's level, level 0 included.
TEST_F(FriendsWindowTest, BothTipsShowTheVipMarkOfTheLevel) {
    // The frames must be in the cache before the marks are looked up by name below.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("FriendsUI.plist");
    engine::Node* scene = director()->getRunningScene();
    auto* mine = dynamic_cast<FriendsOfMineTip*>(Global::openSubUI(
        FriendsOfMineTip::kLayoutFile, FriendsOfMineTip::kClassName, FriendsOfMineTipLoader::loader(), scene));
    auto* other = dynamic_cast<FriendsOfOtherTip*>(Global::openSubUI(
        FriendsOfOtherTip::kLayoutFile, FriendsOfOtherTip::kClassName, FriendsOfOtherTipLoader::loader(), scene));
    ASSERT_TRUE(mine && other);
    // The same two tips are filled again for each level, so setNeighbor has to replace the mark
    // shown before. Level 0 has a picture of its own, "img_VIP_Normal_0.png", and is not treated
    // as having no mark.
    for (int vip : {0, 1, 2}) {
        SCOPED_TRACE(vip);
        auto shown = player(30001, 1, "阿杰", vip);
        mine->setNeighbor(shown.get(), true);
        other->setNeighbor(shown.get());
        engine::SpriteFrame* mark = engine::SpriteFrameCache::getInstance()->spriteFrameByName(
            "img_VIP_Normal_" + std::to_string(vip) + ".png");
        // Stops here if the picture is not in the cache, so the sprites are never compared with a
        // null frame.
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mine->getVipSprite()->isFrameDisplayed(mark));
        EXPECT_TRUE(other->getVipSprite()->isFrameDisplayed(mark));
    }
}

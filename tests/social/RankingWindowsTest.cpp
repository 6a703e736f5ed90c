// The ranking windows of both generations over the test game server, opened from the club's feature menu: the
// older one's ten rows a view, badges and number-map place, the newer one's seven bars a view, cups, place and
// gap, both generations' number formats, the own entry's buttons, and answers to a tab left behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "club/RoleNode.h"
#include "club/ViewMainMenu.h"
#include "engine/core/Dictionary.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "net/JsonDictCodec.h"
#include "shell/hub/RootWin.h"
#include "social/CellRankingListItemLayer.h"
#include "social/Rank.h"
#include "social/RankingLayer.h"
#include "social/SocialLogic.h"
#include "social/UIRankingBar.h"
#include "social/UIRankingLayer.h"
#include "support/MainScreenSession.h"
#include "support/Pictures.h"

namespace {

using engine::kControlEventTouchDown;
using engine::kControlEventTouchUpInside;

// A "getRanksByType" reply of count entries, ids from firstId, with the own place no.
std::string ranks(int count, const std::string& no, int firstId = 30001, const std::string& gap = "3600",
                  int topValue = 100000) {
    // Numbers travel as strings, as the literals show. Entry i gets the id firstId + i, the value
    // topValue - i and the place i + 1, so ranks(3, "2") lists ids 30001 to 30003 with the values
    // 100000, 99999 and 99998.
    std::string out = R"({"ret":"0","p":{"no":")" + no + R"(","num":")" + gap + R"(","list":[)";
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(firstId + i);
        // The comma goes before each entry except the first, which keeps the JSON valid for one
        // entry or for none.
        out += std::string(i ? "," : "") + R"({"id":")" + id + R"(","nickName":"p)" + id +
               R"(","head":"head101.png","attire":"n002","num":")" + std::to_string(topValue - i) + R"(","no":")" +
               std::to_string(i + 1) + R"(","nei":{"id":")" + id + R"(","nickName":"p)" + id + R"("}})";
    }
    return out + "]}}";
}

// Fixture for both window generations. A test scripts the server's reply, opens a window through
// the feature menu inside exchange(), and checks rows, labels and recorded requests. Late or very
// long answers skip the server and go straight to SocialLogic::getRanksOk.
class RankingWindowsTest : public MainScreenSession {
protected:
    // An open frame is closed and a step run while the session still exists, before the base class
    // takes it down.
    void TearDown() override {
        if (RootWin* frame = Global::instance()->rootWin) frame->close();
        step(0);
        MainScreenSession::TearDown();
    }
    RankingLayer* openOlder(const std::string& reply) {
        // The reply is scripted first because opening the window already sends the request.
        server.script("getRanksByType", reply);
        RankingLayer* window = nullptr;
        // The ASSERT inside the lambda leaves the lambda only, in which case the window stays
        // null; callers therefore check the returned pointer.
        EXPECT_TRUE(exchange([&] {
            screen->onMenuControlBtnClicked(nullptr);
            RootWin* frame = frameOnScreen();
            auto* menu = frame ? dynamic_cast<ViewMainMenu*>(frame->getContent()) : nullptr;
            ASSERT_NE(menu, nullptr);
            menu->on_btn_Rank(nullptr, kControlEventTouchUpInside);
            // The ranking window takes the menu's place as the content of the same frame, so it is
            // read from the frame and the menu pointer is not used again.
            window = dynamic_cast<RankingLayer*>(frame->getContent());
        }));
        return window;
    }
    // The newer window as the feature menu's ranking button opens it on the club scene.
    UIRankingLayer* openNewer(const std::string& reply) {
        server.script("getRanksByType", reply);
        UIRankingLayer* window = nullptr;
        EXPECT_TRUE(exchange([&] {
            screen->onMenuControlBtnClicked(nullptr);
            RootWin* frame = frameOnScreen();
            auto* menu = frame ? dynamic_cast<ViewMainMenu*>(frame->getContent()) : nullptr;
            ASSERT_NE(menu, nullptr);
            menu->onRankingBtnClicked(nullptr, kControlEventTouchUpInside);
            // Unlike the older window, this one is a child of the club stage and not the content
            // of a frame. The last match is taken as the one just added.
            auto found = childrenOf<UIRankingLayer>(Global::instance()->clubStage);
            window = found.empty() ? nullptr : found.back();
        }));
        return window;
    }
    // The newer window's list read again for tab 5 (charm: the gap goes out as the server sent it).
    void charm(UIRankingLayer* window, const std::string& reply) {
        server.script("getRanksByType", reply);
        EXPECT_TRUE(
            exchange([&] { window->onMenu5ButtonClicked(window->getButton("menu5"), kControlEventTouchUpInside); }));
    }
    // Bars are tagged from 1, so the tag equals the place. The result is null when no bar has that
    // tag.
    static UIRankingBar* bar(UIRankingLayer* window, int tag) {
        return dynamic_cast<UIRankingBar*>(window->getList()->getContainer()->getChildByTag(tag));
    }
    // A missing sprite or an unknown frame name counts as not shown, so a wrong name fails the
    // check instead of matching.
    static bool shows(engine::Sprite* sprite, const char* frame) {
        engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
        return sprite && f && sprite->isFrameDisplayed(f);
    }
    // Befriends, then visits the chosen ranker, as the own player "30100".
    void befriendThenVisit(engine::Node* window, const std::function<void()>& befriend,
                           const std::function<void()>& visit, const char* ranker) {
        // This id is in neither caller's list. If the chosen ranker were the own player, the
        // window would have these actions switched off.
        Global::instance()->ownUserId = "30100";
        ASSERT_TRUE(exchange(befriend));
        const auto asked = server.requestsNamed("sendRequset");
        // Exactly one friend request is expected, and the fatal check guards the indexing below.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].params()["receiver"], ranker);
        EXPECT_EQ(asked[0].params()["sender"], "30100");
        EXPECT_EQ(asked[0].params()["type"], "0");
        // The visit takes the window off the screen, so a reference keeps it alive until its
        // parent has been read.
        engine::RefPtr<engine::Node> kept(window);
        ASSERT_TRUE(exchange(visit));
        const auto loads = server.requestsNamed("getPlayer");
        ASSERT_FALSE(loads.empty());
        // Other player loads may come before the visit's own, so the last one is compared.
        EXPECT_EQ(loads.back().params()["id"], ranker);
        EXPECT_EQ(window->getParent(), nullptr);
    }
    // Rows are tagged from 0 by entry, unlike the newer bars. Null means that the entry has no row
    // at the moment, which is normal in a long list.
    static CellRankingListItemLayer* row(RankingLayer* window, int i) {
        return dynamic_cast<CellRankingListItemLayer*>(window->getList()->getContainer()->getChildByTag(i));
    }
};

TEST_F(RankingWindowsTest, TheOlderListShowsTenRowsAViewWithBadgesAndTheOwnPlace) {
    struct Case {
        int entries;
        const char* no;
        const char* shown;
        bool scrolls;
    };
    // Ten entries just fill the view and eleven make it scroll. Places 1 and 1000 are shown as
    // they are, while 0 and 1001, on either side of that range, both become ".1000".
    for (const Case c : {Case{10, "12", "12", false}, Case{11, "0", ".1000", true}, Case{3, "1001", ".1000", false},
                         Case{3, "1", "1", false}, Case{3, "1000", "1000", false}}) {
        SCOPED_TRACE(std::to_string(c.entries) + " entries");
        RankingLayer* window = openOlder(ranks(c.entries, c.no));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(server.requestsNamed("getRanksByType").back().params()["type"], "0");
        EXPECT_FALSE(window->getButton("btn_Luxurious")->isEnabled());
        EXPECT_TRUE(window->getButton("btn_Level")->isEnabled());
        engine::ScrollView* list = window->getList();
        const engine::Size view = list->getViewSize();
        const float h = view.height / 10;
        // The content is at least as high as the view: 3 entries give one full view and 11 give
        // 1.1 views.
        const float height = std::max(c.entries * h, view.height);
        EXPECT_FLOAT_EQ(list->getContentSize().height, height);
        // Heights count upwards from the bottom, so showing the top means shifting the content
        // down by its excess: 0 for up to ten entries and minus one row height for eleven.
        EXPECT_FLOAT_EQ(list->getContentOffset().y, view.height - height);
        EXPECT_EQ(list->isTouchEnabled(), c.scrolls);
        EXPECT_EQ(window->getMoreMark()->isVisible(), c.scrolls);
        for (int i = 0; i < c.entries; ++i) {
            CellRankingListItemLayer* r = row(window, i);
            ASSERT_NE(r, nullptr) << i;
            // Row 0 is the topmost; each further row lies one row height lower, all of them 5
            // units down from the exact tenths.
            EXPECT_FLOAT_EQ(r->getPositionY(), height - 5 - (i + 1) * h);
            EXPECT_EQ(r->getBadge()->isVisible(), i < 3) << i;
            EXPECT_EQ(r->getValueLabel()->getString(), std::to_string(100000 - i));
        }
        // The first entry is chosen as soon as the list arrives, and a disabled button is what
        // marks the chosen row.
        EXPECT_FALSE(row(window, 0)->getButton()->isEnabled());
        EXPECT_EQ(window->getSelected()->id, 30001);
        EXPECT_EQ(window->positionShown(), c.shown);
        // Closes the frame so that the next case opens a window of its own.
        Global::instance()->rootWin->close();
        step(0);
    }
}

TEST_F(RankingWindowsTest, TheOwnEntryDisablesTheActionsAndATapNotADragSelects) {
    // This is the second entry of the list. The first one is chosen on opening, so the actions
    // start out enabled.
    Global::instance()->ownUserId = "30002";
    RankingLayer* window = openOlder(ranks(3, "2"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->getButton("btn_VisitRanker")->isEnabled());
    CellRankingListItemLayer* own = row(window, 1);
    own->on_btn_RankingListItem(nullptr, kControlEventTouchDown);
    // The list moves by 30 between touch-down and release, which makes the gesture a drag, so the
    // choice stays with 30001.
    window->getList()->setContentOffset(window->getList()->getContentOffset() + engine::Point(0, 30));
    own->on_btn_RankingListItem(own->getButton(), kControlEventTouchUpInside);
    EXPECT_EQ(window->getSelected()->id, 30001);
    // The same touch-down and release with the list at rest is a tap, and this one chooses the
    // row.
    own->on_btn_RankingListItem(nullptr, kControlEventTouchDown);
    own->on_btn_RankingListItem(own->getButton(), kControlEventTouchUpInside);
    EXPECT_EQ(window->getSelected()->id, 30002);
    // The mark moves with the choice: the new row's button goes off and the former one's comes
    // back on. As the chosen entry is the own player, the three actions go off as well.
    EXPECT_FALSE(own->getButton()->isEnabled());
    EXPECT_TRUE(row(window, 0)->getButton()->isEnabled());
    for (const char* b : {"btn_VisitRanker", "btn_AddRanker", "btn_ViewRanker"})
        EXPECT_FALSE(window->getButton(b)->isEnabled()) << b;
}

// A list of 100,000 handed to the window opens with a screenful of rows; scrolling shows the entries in
// order with their texts, and a tap or the selected look follows its entry, not its row node.
TEST_F(RankingWindowsTest, AHundredThousandEntriesOpenWithAScreenfulAndScrollInOrder) {
    constexpr int kEntries = 100000;
    // The window is opened with a short reply, and the long list is handed to it afterwards
    // without going through the server.
    RankingLayer* window = openOlder(ranks(3, "12"));
    ASSERT_NE(window, nullptr);
    engine::RefPtr<engine::Dictionary> answer(JsonDictCodec::deserializeObject(ranks(kEntries, "12")));
    ASSERT_NE(answer, nullptr);
    // The 0 is the type the answer belongs to. It must be that of the open tab, because an answer
    // for another type is dropped.
    SocialLogic::create()->getRanksOk(answer.get(), 0);
    step(0);
    engine::ScrollView* list = window->getList();
    const engine::Size view = list->getViewSize();
    const float h = view.height / 10;
    const float height = kEntries * h;
    EXPECT_FLOAT_EQ(list->getContentSize().height, height);
    EXPECT_LE(list->getContainer()->getChildrenCount(), 16u) << "ten rows a view and a few beyond";
    // Entries well below the view have no row node, so a row pointer stands for an entry only
    // until the list scrolls on.
    EXPECT_EQ(row(window, 20), nullptr);
    // The row at the view's top, then the nine below it.
    auto scrollTo = [&](int top) { list->setContentOffset(engine::Point(0, view.height - height + top * h)); };
    // These cover both ends, steps of one and nine rows, and the middle. For the last one, 99990,
    // the offset comes to 10h - 100000h + 99990h = 0, which is the bottom of the content.
    for (int top : {0, 1, 9, 50000, kEntries - 10}) {
        SCOPED_TRACE(top);
        scrollTo(top);
        EXPECT_LE(list->getContainer()->getChildrenCount(), 16u);
        for (int i = top; i < top + 10; ++i) {
            CellRankingListItemLayer* r = row(window, i);
            ASSERT_NE(r, nullptr) << i;
            EXPECT_FLOAT_EQ(r->getPositionY(), height - 5 - (i + 1) * h);
            // The entry a row stands for is attached as its user object, so the row can be checked
            // against the list: the row for entry 50000 must hold id 80001.
            EXPECT_EQ(dynamic_cast<Rank*>(r->getUserObject())->id, 30001 + i);
            EXPECT_EQ(r->getValueLabel()->getString(), std::to_string(100000 - i));
            EXPECT_EQ(r->getBadge()->isVisible(), i < 3);
            EXPECT_EQ(r->getButton()->isEnabled(), i != 0) << "entry 0 is selected";
        }
    }
    scrollTo(50000);
    CellRankingListItemLayer* tapped = row(window, 50003);
    ASSERT_NE(tapped, nullptr);
    tapped->on_btn_RankingListItem(nullptr, kControlEventTouchDown);
    tapped->on_btn_RankingListItem(tapped->getButton(), kControlEventTouchUpInside);
    // Entry 50003 has the id 30001 + 50003 = 80004.
    EXPECT_EQ(window->getSelected()->id, 80004);
    scrollTo(0);
    // Entry 0 lost the choice while it was out of view, so its look has to be set when its row is
    // filled and cannot be carried over from earlier.
    EXPECT_TRUE(row(window, 0)->getButton()->isEnabled());
    scrollTo(50000);
    EXPECT_FALSE(row(window, 50003)->getButton()->isEnabled()) << "the row made again looks selected";
    EXPECT_TRUE(row(window, 50002)->getButton()->isEnabled());
}

// Rows that scroll out are filled again for the entries scrolling in: far and back, every shown row shows its
// own entry's place, badge, name and value, a tap on a reused row chooses that row's entry, and only the chosen
// entry's row looks chosen.
TEST_F(RankingWindowsTest, ReusedRowsShowAndChooseTheirOwnEntryFarAndBack) {
    constexpr int kEntries = 100000;
    RankingLayer* window = openOlder(ranks(3, "12"));
    ASSERT_NE(window, nullptr);
    engine::RefPtr<engine::Dictionary> answer(JsonDictCodec::deserializeObject(ranks(kEntries, "12")));
    SocialLogic::create()->getRanksOk(answer.get(), 0);
    engine::ScrollView* list = window->getList();
    const engine::Size view = list->getViewSize();
    const float h = view.height / 10, height = kEntries * h;
    // Holding references keeps the first rows from being freed. Otherwise a new row might be
    // created at an old address, and the comparison below would take it for a reused one.
    std::vector<engine::RefPtr<engine::Node>> firstRows;
    for (engine::Node* child : list->getContainer()->getChildren()) firstRows.emplace_back(child);
    struct Case {
        int top;     // the entry at the view's top
        int tap;     // the entry tapped there, or -1
        int chosen;  // the chosen entry after it
    };
    // Jumps far down, to the very end, back to the top and far down again. Cases without a tap
    // check that a choice made elsewhere in the list survives the scrolling.
    const Case cases[] = {{50000, 50003, 50003}, {kEntries - 10, kEntries - 1, kEntries - 1},
                          {0, -1, kEntries - 1}, {2, 4, 4},
                          {50000, -1, 4},        {1, 0, 0}};
    // Holds the choice before the current case's tap, which is what the rows are compared with. In
    // the third case it is 99999, so all ten rows at the top must be enabled.
    int chosen = 0;
    bool reused = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        list->setContentOffset(engine::Point(0, view.height - height + c.top * h));
        for (int i = c.top; i < c.top + 10; ++i) {
            CellRankingListItemLayer* r = row(window, i);
            ASSERT_NE(r, nullptr) << i;
            // The opening rows cover entries below 20, so finding one of those nodes at entry 20
            // or beyond means that it was filled again for another entry.
            for (const auto& first : firstRows) reused = reused || (first.get() == r && i >= 20);
            EXPECT_FLOAT_EQ(r->getPositionY(), height - 5 - (i + 1) * h) << i;
            EXPECT_EQ(dynamic_cast<Rank*>(r->getUserObject())->id, 30001 + i) << i;
            // For entry 50003 these checks expect place 50004, name "p80004" and value 49997.
            EXPECT_EQ(r->getPlaceLabel()->getString(), std::to_string(i + 1)) << i;
            EXPECT_EQ(r->getNameLabel()->getString(), "p" + std::to_string(30001 + i)) << i;
            EXPECT_EQ(r->getValueLabel()->getString(), std::to_string(100000 - i)) << i;
            EXPECT_EQ(r->getBadge()->isVisible(), i < 3) << i;
            EXPECT_EQ(r->getButton()->isEnabled(), i != chosen) << i;
        }
        if (c.tap >= 0) {
            // The last case taps entry 0 while entry 1 is at the view's top, so it relies on a row
            // being kept just outside the view. The other tapped entries lie among the ten checked
            // above.
            CellRankingListItemLayer* tapped = row(window, c.tap);
            tapped->on_btn_RankingListItem(nullptr, kControlEventTouchDown);
            tapped->on_btn_RankingListItem(tapped->getButton(), kControlEventTouchUpInside);
        }
        chosen = c.chosen;
        EXPECT_EQ(window->getSelected()->id, 30001 + chosen);
    }
    EXPECT_TRUE(reused) << "the rows read at the top were filled again for entries far below";
}

TEST_F(RankingWindowsTest, AnAnswerToATabLeftBehindIsNotShownUnderTheNewTab) {
    RankingLayer* window = openOlder(ranks(2, "5"));
    ASSERT_NE(window, nullptr);
    // Each answer in this test has its own id range and length, so the list on screen shows which
    // answer it came from.
    server.script("getRanksByType", ranks(4, "5", 50001));
    EXPECT_TRUE(exchange([&] { window->on_btn_Charm(nullptr, kControlEventTouchUpInside); }));
    EXPECT_EQ(server.requestsNamed("getRanksByType").back().params()["type"], "4");
    ASSERT_EQ(window->getList()->getContainer()->getChildrenCount(), 4u);
    // The level answer comes late, after the player went on to charm.
    engine::RefPtr<engine::Dictionary> late(JsonDictCodec::deserializeObject(ranks(5, "5", 40001)));
    ASSERT_NE(late, nullptr);
    // The answer carries type 1 while the window has moved on to type 4, so its five rows must not
    // replace the four shown.
    SocialLogic::create()->getRanksOk(late.get(), 1);
    step(0);
    EXPECT_EQ(window->getType(), 4);
    EXPECT_EQ(window->getList()->getContainer()->getChildrenCount(), 4u);
    EXPECT_EQ(window->getSelected()->id, 50001);
}

TEST_F(RankingWindowsTest, TheNewerListLaysSevenBarsAViewFromTheTopWithCupsAndTheChosenPlayer) {
    UIRankingLayer* window = openNewer(ranks(4, "12"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(server.requestsNamed("getRanksByType").back().params()["type"], "0");
    // This static counts the tabs from 1, whereas the type sent to the server counts from 0: tab 1
    // asks for type "0".
    EXPECT_EQ(UIRankingLayer::select_menu, 1);
    EXPECT_FALSE(window->getButton("menu1")->isEnabled());
    EXPECT_TRUE(shows(window->getSprite("needIcon"), "phb_075.png"));
    EXPECT_TRUE(shows(window->getSprite("rankIcon"), "phb_052.png"));
    EXPECT_EQ(window->getChildByTag(UIRankingLayer::kWaitTag), nullptr);
    engine::ScrollView* list = window->getList();
    const float view = list->getViewSize().height;
    // A bar is a seventh of the view; the older window fits ten rows.
    const float h = view / 7;
    // Four bars: the content is exactly four bars high, bar 1 on top, shown from the top.
    EXPECT_FLOAT_EQ(list->getContentSize().width, 500);
    EXPECT_FLOAT_EQ(list->getContentSize().height, 4 * h);
    // The content is not stretched to the view as in the older window. Four bars leave three bar
    // heights free, so the offset is positive, view - 4h = 3h, and bar 1 still touches the top.
    EXPECT_FLOAT_EQ(list->getContentOffset().y, view - 4 * h);
    // A null stands for no cup, which is the case from the fourth place on.
    const char* cups[] = {"phb_058.png", "phb_057.png", "phb_056.png", nullptr};
    for (int tag = 1; tag <= 4; ++tag) {
        UIRankingBar* b = bar(window, tag);
        ASSERT_NE(b, nullptr) << tag;
        // Bar 1 sits at 3h and bar 4 at 0, so the last bar rests on the bottom of the content.
        EXPECT_FLOAT_EQ(b->getPositionY(), (4 - tag) * h) << tag;
        EXPECT_EQ(b->textOf(1), std::to_string(tag));
        EXPECT_EQ(b->textOf(2), "p" + std::to_string(30000 + tag));
        EXPECT_EQ(b->getCup()->isVisible(), cups[tag - 1] != nullptr) << tag;
        if (cups[tag - 1]) {
            EXPECT_TRUE(shows(b->getCup(), cups[tag - 1])) << tag;
        }
    }
    EXPECT_FALSE(bar(window, 1)->getButton()->isEnabled());
    EXPECT_EQ(window->getSelection(), 1);
    EXPECT_EQ(window->textOf("nameTTF"), "p30001");
    EXPECT_TRUE(shows(window->getSprite("icon1"), "head101.png"));
    // The chosen player's figure stands beside "posNode".
    auto* figure =
        dynamic_cast<RoleNode*>(window->getSprite("icon1")->getParent()->getChildByTag(UIRankingLayer::kFigureTag));
    EXPECT_NE(figure, nullptr);

    // The own entry, tapped on its bar, switches the three actions off.
    Global::instance()->ownUserId = "30003";
    // The own id was changed after the window had opened, so the comparison with it has to take
    // place when an entry is chosen.
    bar(window, 3)->onCellClicked(bar(window, 3)->getButton(), kControlEventTouchUpInside);
    EXPECT_EQ(window->getSelection(), 3);
    EXPECT_EQ(window->getSelected()->id, 30003);
    EXPECT_TRUE(bar(window, 1)->getButton()->isEnabled());
    EXPECT_FALSE(bar(window, 3)->getButton()->isEnabled());
    for (const char* b : {"infoBtn", "visitBtn", "addBtn"}) EXPECT_FALSE(window->getButton(b)->isEnabled()) << b;
    // A row outside the list leaves the chosen player in place.
    window->selectRank(9);
    // There are four entries, so 9 names none of them; the call is ignored and does not clear the
    // choice.
    EXPECT_EQ(window->getSelected()->id, 30003);
    EXPECT_EQ(window->textOf("nameTTF"), "p30003");
    window->onCloseButtonClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_TRUE(childrenOf<UIRankingLayer>(Global::instance()->clubStage).empty());
}

TEST_F(RankingWindowsTest, RankedValuesAndTheGapKeepTheirFormatsInBothGenerations) {
    // The ranked value of the first line: the older row in full, the newer bar in ten-thousands from 100000.
    struct Value {
        int num;
        const char* older;
        const char* newer;
    };
    // The newer bars switch format at exactly 100000, dividing by 10000 and dropping the
    // remainder: 1234567 becomes 123 and the unit sign, while 99999 is still written out.
    for (const Value v : {Value{99999, "99999", "99999"}, Value{100000, "100000", "10万"},
                          Value{1234567, "1234567", "123万"}, Value{0, "0", "0"}}) {
        SCOPED_TRACE(v.num);
        // With a single entry, topValue is that entry's value.
        RankingLayer* older = openOlder(ranks(1, "5", 30001, "0", v.num));
        ASSERT_NE(older, nullptr);
        EXPECT_EQ(row(older, 0)->getValueLabel()->getString(), v.older);
        Global::instance()->rootWin->close();
        step(0);
        UIRankingLayer* newer = openNewer(ranks(1, "5", 30001, "0", v.num));
        ASSERT_NE(newer, nullptr);
        EXPECT_EQ(bar(newer, 1)->textOf(3), v.newer);
        newer->onCloseButtonClicked(nullptr, kControlEventTouchUpInside);
        // The newer window was opened from the feature menu's frame, which may still be up; it is
        // closed if so, to let the next case start from the bare club screen.
        if (RootWin* frame = Global::instance()->rootWin) frame->close();
        step(0);
    }
    // The newer window's own place and gap (tab 5 sends the gap as the server gave it).
    struct Gap {
        const char* no;
        const char* num;
        const char* place;
        const char* mark;
        const char* shown;
    };
    UIRankingLayer* window = openNewer(ranks(2, "3"));
    ASSERT_NE(window, nullptr);
    // A negative gap changes the mark and loses its sign, so -20 is shown as 20, and large gaps
    // use the same short format as the bars. Place 0 reads ">1000". In first place the gap text
    // stays empty, even though the server sent 500.
    for (const Gap g : {Gap{"4", "-20", "4", "phb_078.png", "20"}, Gap{"4", "100000", "4", "phb_073.png", "10万"},
                        Gap{"4", "-99999", "4", "phb_078.png", "99999"}, Gap{"0", "0", ">1000", "phb_073.png", "0"},
                        Gap{"1", "500", "1", "phb_080.png", ""}}) {
        SCOPED_TRACE(std::string(g.no) + " " + g.num);
        // One window serves all the cases. Tab 5's button is disabled once its tab is open, but
        // the handler is called directly and asks the server again.
        charm(window, ranks(2, g.no, 30001, g.num));
        EXPECT_EQ(server.requestsNamed("getRanksByType").back().params()["type"], "4");
        EXPECT_EQ(window->textOf("rankTTF"), g.place);
        EXPECT_TRUE(shows(window->getSprite("needImg"), g.mark));
        EXPECT_EQ(window->textOf("needTTF"), g.shown);
    }
    // The last case was first place, where the gap row puts its own picture here in place of the
    // tab's usual "phb_070.png".
    EXPECT_TRUE(shows(window->getSprite("needIcon"), "phb_081.png"));
}

TEST_F(RankingWindowsTest, TheNewerWindowShowsAnAnswerOnlyUnderTheTabItWasAskedFor) {
    UIRankingLayer* window = openNewer(ranks(2, "5"));
    ASSERT_NE(window, nullptr);
    charm(window, ranks(4, "5", 50001));
    ASSERT_NE(bar(window, 4), nullptr);
    EXPECT_TRUE(window->getButton("menu1")->isEnabled());
    EXPECT_FALSE(window->getButton("menu5")->isEnabled());
    // The level answer comes late, after the player went on to charm.
    engine::RefPtr<engine::Dictionary> late(JsonDictCodec::deserializeObject(ranks(6, "5", 40001)));
    ASSERT_NE(late, nullptr);
    SocialLogic::create()->getRanksOk(late.get(), 1);
    step(0);
    // The late answer must leave the tab number alone as well as the list.
    EXPECT_EQ(UIRankingLayer::select_menu, 5);
    EXPECT_EQ(window->getList()->getContainer()->getChildrenCount(), 4u);
    EXPECT_EQ(window->getSelected()->id, 50001);
    // While the asked tab's answer is under way the wait indicator stays.
    server.hold("getRanksByType");
    window->onMenu2ButtonClicked(window->getButton("menu2"), kControlEventTouchUpInside);
    ASSERT_TRUE(server.waitForHeld("getRanksByType", 1));
    // This time the late answer belongs to type 4, the tab just left, while type 1 is awaited. It
    // has six entries, so an empty container proves that it was dropped and that the old bars were
    // cleared at the press.
    SocialLogic::create()->getRanksOk(late.get(), 4);
    step(0);
    EXPECT_NE(window->getChildByTag(UIRankingLayer::kWaitTag), nullptr);
    EXPECT_EQ(window->getList()->getContainer()->getChildrenCount(), 0u);
    server.release("getRanksByType");
    // After the release the answer still has to travel back, so the test goes on delivering until
    // no request is pending.
    EXPECT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    step(0);
    EXPECT_EQ(window->getChildByTag(UIRankingLayer::kWaitTag), nullptr);
    EXPECT_EQ(server.requestsNamed("getRanksByType").back().params()["type"], "1");
}

}  // namespace

// Every tab of both windows asks for its type and shows its pictures; the older rows' badges for 1 to 3.
TEST_F(RankingWindowsTest, EachTabAsksForItsTypeAndShowsItsPictures) {
    // The older window's title and badge pictures, each its own frame of one picture.
    const char* const older[] = {"img_Luxurious_Title.png", "img_Level_Title.png", "img_Popularity_Title.png",
                                 "img_Charm_Title.png",     "img_Champion.png",    "img_Second_Winner.png",
                                 "img_Third_Winner.png"};
    std::string frames;
    int x = 0;
    for (const char* name : older) {
        // Builds one frame entry per name, each 4 by 6 and placed next to the last, at x = 0, 4, 8
        // up to 24. What they show does not matter; they have to be distinct so that shows() can
        // tell one name from another.
        frames += "<key>" + std::string(name) + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
                  ",0},{4,6}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                  "<key>sourceSize</key><string>{4,6}</string></dict>";
        x += 4;
    }
    // The sheet borrows an existing picture as its texture, so only this description has to be
    // written.
    ASSERT_TRUE(testsupport::writeWritable(
        "ranking_titles.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
                                    "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                                    "<key>textureFileName</key><string>img_Chat_Frame_Normal.png</string></dict>"
                                    "</dict></plist>"));
    // The frames must be in the cache before the window opens, because pictures are looked up
    // there by name.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ranking_titles.plist"));

    RankingLayer* window = openOlder(ranks(4, "12"));
    ASSERT_NE(window, nullptr);
    const char* const badges[] = {"img_Champion.png", "img_Second_Winner.png", "img_Third_Winner.png"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The fourth row is included to show that badges stop after the third place.
        EXPECT_EQ(row(window, i)->getBadge()->isVisible(), i < 3);
        if (i < 3) {
            EXPECT_TRUE(shows(row(window, i)->getBadge(), badges[i]));
        }
    }
    struct OlderTab {
        void (RankingLayer::*press)(engine::Ref*, engine::ControlEvent);
        const char* button;
        // The type is not the button's position: the older window's third button asks for "3", and
        // none of its four asks for "2".
        const char* type;
        const char* title;
    };
    const char* const buttons[] = {"btn_Luxurious", "btn_Level", "btn_Popularity", "btn_Charm"};
    // The tab that is open at the start comes last, so each press is a real change of tab.
    for (const OlderTab t :
         {OlderTab{&RankingLayer::on_btn_Level, "btn_Level", "1", "img_Level_Title.png"},
          OlderTab{&RankingLayer::on_btn_Popularity, "btn_Popularity", "3", "img_Popularity_Title.png"},
          OlderTab{&RankingLayer::on_btn_Charm, "btn_Charm", "4", "img_Charm_Title.png"},
          OlderTab{&RankingLayer::on_btn_Luxurious, "btn_Luxurious", "0", "img_Luxurious_Title.png"}}) {
        SCOPED_TRACE(t.button);
        server.script("getRanksByType", ranks(2, "12"));
        EXPECT_TRUE(exchange([&] { (window->*t.press)(nullptr, kControlEventTouchUpInside); }));
        EXPECT_EQ(server.requestsNamed("getRanksByType").back().params()["type"], t.type);
        EXPECT_TRUE(shows(window->getTitle(), t.title));
        // The tabs exclude one another: the pressed one is disabled and the other three are
        // enabled, including the one just left.
        for (const char* b : buttons) EXPECT_EQ(window->getButton(b)->isEnabled(), std::string(b) != t.button) << b;
    }
    Global::instance()->rootWin->close();
    step(0);

    UIRankingLayer* newer = openNewer(ranks(2, "12"));
    ASSERT_NE(newer, nullptr);
    struct NewerTab {
        void (UIRankingLayer::*press)(engine::Ref*, engine::ControlEvent);
        const char* menu;
        const char* type;
        const char* need;
        const char* rank;
    };
    // In the newer window the type is the menu number minus one, and all five types from 0 to 4
    // are used. The opening tab again comes last.
    for (const NewerTab t :
         {NewerTab{&UIRankingLayer::onMenu2ButtonClicked, "menu2", "1", "phb_072.png", "phb_055.png"},
          NewerTab{&UIRankingLayer::onMenu3ButtonClicked, "menu3", "2", "phb_071.png", "phb_054.png"},
          NewerTab{&UIRankingLayer::onMenu4ButtonClicked, "menu4", "3", "phb_069.png", "phb_051.png"},
          NewerTab{&UIRankingLayer::onMenu5ButtonClicked, "menu5", "4", "phb_070.png", "phb_053.png"},
          NewerTab{&UIRankingLayer::onMenu1ButtonClicked, "menu1", "0", "phb_075.png", "phb_052.png"}}) {
        SCOPED_TRACE(t.menu);
        server.script("getRanksByType", ranks(2, "12"));
        EXPECT_TRUE(exchange([&] { (newer->*t.press)(newer->getButton(t.menu), kControlEventTouchUpInside); }));
        EXPECT_EQ(server.requestsNamed("getRanksByType").back().params()["type"], t.type);
        EXPECT_TRUE(shows(newer->getSprite("rankIcon"), t.rank));
        EXPECT_FALSE(newer->getButton(t.menu)->isEnabled());
        // "needIcon" shows the tab's picture unless the gap row takes it (the own place 12 leaves it).
        EXPECT_TRUE(shows(newer->getSprite("needIcon"), t.need));
    }
}

// The chosen ranker's buttons in both generations: the own player's friend request goes to the chosen
// ranker, and a visit asks for the ranker's club while the window leaves the screen.
TEST_F(RankingWindowsTest, TheOlderWindowBefriendsAndVisitsTheChosenRanker) {
    // No row is tapped: the first entry is chosen when the list arrives, so 30001 is the expected
    // ranker.
    RankingLayer* window = openOlder(ranks(3, "2"));
    ASSERT_NE(window, nullptr);
    befriendThenVisit(
        window, [&] { window->on_btn_AddRanker(nullptr, kControlEventTouchUpInside); },
        [&] { window->on_btn_VisitRanker(nullptr, kControlEventTouchUpInside); }, "30001");
}

TEST_F(RankingWindowsTest, TheNewerWindowBefriendsAndVisitsTheChosenRanker) {
    // The ids start at 31001 here, so a matching receiver must have come from this list.
    UIRankingLayer* window = openNewer(ranks(3, "2", 31001));
    ASSERT_NE(window, nullptr);
    befriendThenVisit(
        window, [&] { window->onAddFriendButtonClicked(nullptr, kControlEventTouchUpInside); },
        [&] { window->onVisitButtonClicked(nullptr, kControlEventTouchUpInside); }, "31001");
}

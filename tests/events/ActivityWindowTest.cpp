// The activity window over the bundled player: its tabs and the states of each of its panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "events/Active.h"
#include "events/UIActiveDegreeLayer.h"
#include "events/UIActiveDegreePointLayer.h"
#include "events/UICarnivalLayer.h"
#include "events/UIFlashSaleLayer.h"
#include "events/UIGoldCostActiveLayer.h"
#include "events/UIGoldCostCellNode.h"
#include "events/UISecondActiveButtonNode.h"
#include "events/UISecondActiveRootLayer.h"
#include "shell/hub/Global.h"
#include "shell/widgets/TipsCCNode.h"
#include "shop/UIOpenVipLayer.h"
#include "support/FixtureFrames.h"
#include "support/PlayerSession.h"
#include "support/ReplyDict.h"

namespace {

// Server seconds at noon of a local date, as the day tables key their rows.
std::int64_t noonOf(int year, int month, int day) {
    // The tm structure counts years from 1900 and months from 0. A tm_isdst of -1 lets mktime
    // decide on summer time, and noon is far enough from midnight that an hour's shift does not
    // change the date.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&t));
}

// Starts each test logged in with the player's own club loaded. Tests either work on the whole
// window through open() and choose(), or read a single panel straight onto the scene and feed it
// data by hand.
class ActivityWindowTest : public PlayerSessionTest {
protected:
    // The base class must be set up before the login. Platform boxes shown up to here are cleared,
    // so lastPlatformBox() reports only what the test itself causes.
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        engine::clearShownMessageBoxes();
    }
    Global* hub() const { return Global::instance(); }
    // The window opened as the feature menu opens it, with the requests of its first tab answered.
    UISecondActiveRootLayer* open() {
        // Filled in through the capture because sentBy returns a request count, not the window. It
        // stays null when the layout does not give this type, so callers assert on it.
        UISecondActiveRootLayer* w = nullptr;
        sentBy([&w] {
            w = dynamic_cast<UISecondActiveRootLayer*>(Global::openSubUI("huodong2_bg.ccbi", "UISecondActiveRootLayer",
                                                                         UISecondActiveRootLayerLoader::loader(),
                                                                         director()->getRunningScene()));
            if (w) {
                w->setOpenMode(1);
                w->createCell();
            }
        });
        return w;
    }
    // Position in the result is the tab number, counted from the top.
    static std::vector<UISecondActiveButtonNode*> tabs(UISecondActiveRootLayer* w) {
        return childrenOf<UISecondActiveButtonNode>(w->getScrollView()->getContainer());
    }
    // Calls the tab's own handler directly and returns how many requests that sent. The index is
    // not checked, so it must be one of the tabs that open() created.
    std::size_t choose(UISecondActiveRootLayer* w, int tab) {
        UISecondActiveButtonNode* b = tabs(w)[static_cast<std::size_t>(tab)];
        return sentBy([b] { b->onClicked(b->getButton(), engine::kControlEventTouchUpInside); });
    }
    // Null both when no panel is shown and when the shown one has another type.
    template <class Panel>
    static Panel* panelOf(UISecondActiveRootLayer* w) {
        return dynamic_cast<Panel*>(w->getCurrentNode());
    }
    // Empty when no box was shown, otherwise title and text joined, as in "提示: 本活动已结束".
    static std::string lastPlatformBox() {
        const auto& boxes = engine::shownMessageBoxes();
        return boxes.empty() ? std::string() : boxes.back().title + ": " + boxes.back().text;
    }
    // The text is copied before OK is pressed, because pressing it takes the box away. Callers may
    // loop until no box is left.
    static std::string takeBox() {
        MsgBoxWin* box = lastBox();
        const std::string text = boxText(box);
        if (box) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        return text;
    }
    // A panel read onto the running scene.
    template <class Panel, class Loader>
    static Panel* read() {
        // Opened without the activity window around it, so a sheet that the window would load has
        // to be added by the test. The panel stays on the scene until the test removes it.
        return dynamic_cast<Panel*>(Global::openSubUI(Panel::kLayoutFile, Panel::kClassName, Loader::loader(),
                                                      engine::Director::getInstance()->getRunningScene()));
    }
};

}  // namespace

TEST_F(ActivityWindowTest, TabsSelectOneAtATimeAndOpenTheirPanels) {
    // The sale depends on the date and the carnival on the login day, so both are set to values
    // that let tabs 2 and 4 open.
    hub()->serverTime = noonOf(2023, 11, 14);  // a day of the bundled flash sale
    hub()->loginDays = 5;
    UISecondActiveRootLayer* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(hub()->secondActiveRootLayer, w);
    const auto list = tabs(w);
    ASSERT_EQ(list.size(), 5u);
    // A cell is a sixth of the view although there are five tabs. Positions count from the bottom:
    // tab 0 sits at 5h and tab 4 at h, which leaves the lowest row empty.
    const float h = w->getScrollView()->getViewSize().height / 6;
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(list[i]->getPosition().y, (6 - i - 1) * h) << i;
    EXPECT_FLOAT_EQ(w->getScrollView()->getContentOffset().y, 0);

    // Tab 0: selected at once, the points asked for and shown when they come.
    EXPECT_FALSE(list[0]->getButton()->isEnabled());
    EXPECT_TRUE(list[0]->getMarker()->isVisible());
    EXPECT_EQ(server.requestsNamed("getActive").size(), 1u);
    auto* chests = panelOf<UIActiveDegreeLayer>(w);
    ASSERT_NE(chests, nullptr);
    // 10 + 10 + 15 points.
    EXPECT_EQ(chests->getTotalPoint(), 35);  // the bundled activities 1, 3 and 7

    // Each other tab releases the one before and replaces its panel.
    const struct {
        int tab;
        std::function<bool(engine::Node*)> shows;
        const char* request;
    } cases[] = {
        {1, [](engine::Node* n) { return dynamic_cast<UIGoldCostActiveLayer*>(n) != nullptr; }, nullptr},
        {2, [](engine::Node* n) { return dynamic_cast<UIFlashSaleLayer*>(n) != nullptr; }, nullptr},
        {3, [](engine::Node* n) { return dynamic_cast<UIOpenVipLayer*>(n) != nullptr; }, nullptr},
        {4, [](engine::Node* n) { return dynamic_cast<UICarnivalLayer*>(n) != nullptr; }, "getEvent7"},
    };
    // Tab 0 was selected by opening the window, so it is the first to be released.
    int previous = 0;
    for (const auto& c : cases) {
        const std::size_t sent = choose(w, c.tab);
        // Only the carnival asks the server when it opens; the other three are filled from data
        // already at hand.
        EXPECT_EQ(sent, c.request ? 1u : 0u) << c.tab;
        EXPECT_TRUE(list[previous]->getButton()->isEnabled()) << c.tab;
        EXPECT_FALSE(list[previous]->getMarker()->isVisible()) << c.tab;
        // The selected tab is the disabled one, so its button cannot be pressed a second time.
        EXPECT_FALSE(list[c.tab]->getButton()->isEnabled()) << c.tab;
        EXPECT_TRUE(list[c.tab]->getMarker()->isVisible()) << c.tab;
        EXPECT_TRUE(c.shows(w->getCurrentNode())) << c.tab;
        // Every panel leaves the tab column free: a smaller one is centred on the panel area.
        const engine::Point columnRight =
            w->getScrollView()->convertToWorldSpace(engine::Point(w->getScrollView()->getViewSize().width, 0));
        // Both points are taken to world space because the panel and the tab column have different
        // parents. The panel's left edge has to lie right of the column's right edge.
        if (auto* vip = dynamic_cast<UIOpenVipLayer*>(w->getCurrentNode())) {
            EXPECT_GT(vip->convertToWorldSpace(engine::Point(0, 0)).x, columnRight.x);
        }
        // Counts all five panel types together, so a former panel that was merely hidden or left
        // behind would give 2.
        EXPECT_EQ(childrenOf<UIGoldCostActiveLayer>(w).size() + childrenOf<UIFlashSaleLayer>(w).size() +
                      childrenOf<UIActiveDegreeLayer>(w).size() + childrenOf<UICarnivalLayer>(w).size() +
                      childrenOf<UIOpenVipLayer>(w).size(),
                  1u)
            << c.tab;
        previous = c.tab;
    }
    EXPECT_EQ(lastPlatformBox(), "");

    // The seasonal claims' refresh makes the shown panel afresh.
    choose(w, 1);
    // Held, so the new panel cannot be made at the old one's freed address.
    engine::RefPtr<engine::Node> spending(w->getCurrentNode());
    engine::NotificationCenter::getInstance()->postNotification("UPDATE_ACTIVE_UI");
    ASSERT_NE(panelOf<UIGoldCostActiveLayer>(w), nullptr);
    // A different address proves that the panel was made again and not just refreshed in place.
    EXPECT_NE(w->getCurrentNode(), spending.get());
    EXPECT_EQ(childrenOf<UIGoldCostActiveLayer>(w).size(), 1u);

    // The spending panel's own close takes it off the window; the next tab still opens its panel.
    panelOf<UIGoldCostActiveLayer>(w)->onCloseBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(w->getCurrentNode(), nullptr);
    EXPECT_TRUE(childrenOf<UIGoldCostActiveLayer>(w).empty());
    choose(w, 3);
    EXPECT_NE(panelOf<UIOpenVipLayer>(w), nullptr);
    // Posted again after a panel was closed and another opened: the refresh must replace the shown
    // panel, not add a second one.
    engine::NotificationCenter::getInstance()->postNotification("UPDATE_ACTIVE_UI");
    EXPECT_EQ(childrenOf<UIOpenVipLayer>(w).size(), 1u);

    // A touch anywhere takes the tip bubble away.
    TipsCCNode::create(w);
    ASSERT_NE(TipsCCNode::current(), nullptr);
    // Returning true claims the touch. The handler gets by without a touch or an event, since both
    // are null here.
    EXPECT_TRUE(w->ccTouchBegan(nullptr, nullptr));
    EXPECT_EQ(TipsCCNode::current(), nullptr);

    // Closed, the hub no longer names it.
    w->onCloseBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(hub()->secondActiveRootLayer, nullptr);
}

TEST_F(ActivityWindowTest, EachTabShowsItsPictures) {
    UISecondActiveRootLayer* w = open();
    ASSERT_NE(w, nullptr);
    const auto list = tabs(w);
    ASSERT_EQ(list.size(), 5u);
    const struct {
        const char *normal, *selected;
    } pictures[] = {{"hd_148.png", "hd_147.png"},
                    {"hd_067.png", "hd_066.png"},
                    {"hd_069.png", "hd_068.png"},
                    {"hd_073.png", "hd_072.png"},
                    {"hd_077.png", "hd_076.png"}};
    for (std::size_t i = 0; i < 5; ++i) {
        engine::ControlButton* button = list[i]->getButton();
        // Gives null when the button has no background for that state, so a missing picture shows
        // up as a failed comparison and not as a crash.
        auto frameOn = [button](engine::ControlState state) {
            engine::Scale9Sprite* back = button->getBackgroundSpriteForState(state);
            return back ? back->getSpriteFrame() : nullptr;
        };
        EXPECT_EQ(frameOn(engine::kControlStateNormal), testsupport::frameNamed(pictures[i].normal)) << i;
        // Highlighted and disabled share the selected picture, because a selected tab is a
        // disabled button.
        EXPECT_EQ(frameOn(engine::kControlStateHighlighted), testsupport::frameNamed(pictures[i].selected)) << i;
        EXPECT_EQ(frameOn(engine::kControlStateDisabled), testsupport::frameNamed(pictures[i].selected)) << i;
    }
}

TEST_F(ActivityWindowTest, SaleAndCarnivalOpenOnlyWhileTheyRun) {
    // Each tab has one closed and one open case. The sale differs only in the date, 20 against 14
    // November; the carnival only in the login day, where 7 is still in and 8 is out.
    const struct {
        int tab;
        std::int64_t time;
        int days;
        bool opens;
    } cases[] = {{2, noonOf(2023, 11, 20), 5, false},
                 {2, noonOf(2023, 11, 14), 5, true},
                 {4, noonOf(2023, 11, 14), 8, false},
                 {4, noonOf(2023, 11, 14), 7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        // Set before the window opens, so nothing in it is built with the previous case's day.
        hub()->serverTime = c.time;
        hub()->loginDays = c.days;
        // The box list grows through the test, so without clearing it an open case would still see
        // the message of the closed one before it.
        engine::clearShownMessageBoxes();
        UISecondActiveRootLayer* w = open();
        ASSERT_NE(w, nullptr);
        choose(w, c.tab);
        if (c.opens) {
            EXPECT_EQ(lastPlatformBox(), "") << c.tab;
            EXPECT_NE(w->getCurrentNode(), nullptr) << c.tab;
            w->onCloseBtnClicked(nullptr, engine::kControlEventTouchUpInside);
            continue;
        }
        EXPECT_EQ(lastPlatformBox(), "提示: 本活动已结束") << c.tab;
        // Tab 0's panel has been taken away as well: a refused tab leaves the panel area empty.
        EXPECT_EQ(w->getCurrentNode(), nullptr) << c.tab;
        EXPECT_FALSE(tabs(w)[c.tab]->getButton()->isEnabled()) << c.tab;  // the tab stays selected
        // Closed in both outcomes, so the next case does not open a window on top of this one.
        w->onCloseBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    }
}

TEST_F(ActivityWindowTest, ChestPanelSelectsTheFirstOpenChestAndClaimsIt) {
    // "k7" = "-1" means that activity 7 is done, "t1" = "1" that chest 0 is claimed. Row one has
    // 10 + 10 = 20 points, just enough for chest 0. Row two has 15, so chest 0 is selected but
    // cannot be claimed. Row three has 15 + 10 + 10 = 35 with chest 0 claimed, so chest 1 is
    // selected and its 40 points are not reached.
    const struct {
        std::vector<std::pair<const char*, const char*>> values;
        int total;
        int selected;  // -1 none
        bool acceptOn;
        std::vector<int> claimed;
    } cases[] = {
        {{{"k1", "-1"}, {"k3", "-1"}}, 20, 0, true, {}},
        {{{"k1", "-1"}, {"k2", "-1"}}, 15, 0, false, {}},
        {{{"k7", "-1"}, {"k10", "-1"}, {"k15", "-1"}, {"t1", "1"}}, 35, 1, false, {0}},
        {{{"t1", "1"}, {"t2", "1"}, {"t3", "1"}, {"t4", "1"}, {"t5", "1"}}, 0, -1, false, {0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        auto* panel = read<UIActiveDegreeLayer, UIActiveDegreeLayerLoader>();
        ASSERT_NE(panel, nullptr);
        auto* values = engine::Dictionary::create();
        // The value comes first and the key second.
        for (const auto& [k, v] : c.values) values->setObject(engine::String::create(v), k);
        // The record is handed over directly, so these states do not depend on a server reply.
        panel->setInfo(Active::create(values));
        EXPECT_EQ(panel->getTotalPoint(), c.total);
        EXPECT_EQ(panel->getSelectedIndex(), c.selected) << c.total;
        EXPECT_EQ(panel->getAcceptButton()->isEnabled(), c.acceptOn) << c.total;
        for (int i = 0; i < 5; ++i) {
            const bool claimed = std::find(c.claimed.begin(), c.claimed.end(), i) != c.claimed.end();
            EXPECT_EQ(panel->getClaimedMark(i)->isVisible(), claimed) << i;
            // Claimed and selected chests are both switched off, for different reasons, and only
            // the claimed one carries the mark.
            if (claimed || i == c.selected) {
                EXPECT_FALSE(panel->getChestButton(i)->isEnabled()) << i;
            }
        }
        // The marker disappears only when nothing is selected and all five chests are claimed, as
        // in the last row.
        EXPECT_EQ(panel->getFlagSprite()->isVisible(), c.selected != -1 || c.claimed.size() < 5);
        panel->removeFromParentAndCleanup(true);
    }

    // Every item done: 115 points; chest C selected and claimed.
    auto* all = engine::Dictionary::create();
    for (int i = 1; i <= 15; ++i) all->setObject(engine::String::create("-1"), "k" + std::to_string(i));
    auto* panel = read<UIActiveDegreeLayer, UIActiveDegreeLayerLoader>();
    Active* record = Active::create(all);
    panel->setInfo(record);
    EXPECT_EQ(panel->getTotalPoint(), 115);
    // The record had selected chest 0 on its own; pressing C moves the selection, so the button of
    // chest 0 has to come back on.
    panel->onCBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(panel->getSelectedIndex(), 2);
    EXPECT_TRUE(panel->getChestButton(0)->isEnabled());
    EXPECT_EQ(panel->getContentLabel()->getString(), "可领取 2W 钞票 ，蛋糕 x 2 ，Tamsel币 x50 ");
    ASSERT_TRUE(panel->getAcceptButton()->isEnabled());
    ASSERT_EQ(sentBy([panel] { panel->onAccpetBtnClicked(nullptr, engine::kControlEventTouchUpInside); }), 1u);
    // The claim names the chest by the points it needs, sent as a string, not by its index.
    EXPECT_EQ(server.requestsNamed("takeActive").back().params(), nlohmann::json::parse(R"({"value":"60"})"));
    takeBox();
    EXPECT_FALSE(panel->getChestButton(2)->isEnabled());
    EXPECT_TRUE(panel->getClaimedMark(2)->isVisible());
    EXPECT_FALSE(panel->getAcceptButton()->isEnabled());
    // A successful claim clears the selection and does not jump to the next open chest, so the
    // player has to choose again before claiming.
    EXPECT_EQ(panel->getSelectedIndex(), -1);
    // A refused claim marks nothing.
    panel->onDBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    // With 115 points chest D passes the panel's own check, so the refusal comes from the server's
    // reply alone.
    server.script("takeActive", R"({"ret":145})");
    ASSERT_EQ(sentBy([panel] { panel->onAccpetBtnClicked(nullptr, engine::kControlEventTouchUpInside); }), 1u);
    EXPECT_EQ(takeBox(), "活跃度不足，无法兑换奖励");
    EXPECT_FALSE(panel->getClaimedMark(3)->isVisible());
    // The selection survives a refusal, unlike a successful claim, so the same chest can be tried
    // again.
    EXPECT_EQ(panel->getSelectedIndex(), 3);

    // The item list marks the done items.
    panel->onLookBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    // The list opens as a child of the panel, so it is looked for there and not on the scene.
    auto lists = childrenOf<UIActiveDegreePointLayer>(panel);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->getTotalLabel()->getString(), "115");
    // Marks are numbered from 1 like the activities, so 15 is the last one.
    EXPECT_TRUE(lists[0]->getMark(15)->isVisible());
    auto* some = read<UIActiveDegreePointLayer, UIActiveDegreePointLayerLoader>();
    // Activity 7 is done and gives its 15 points. The "3" of activity 8 is not the done value, so
    // it adds nothing and gets no mark.
    some->setInfo(Active::create(replyDict({{"k7", "-1"}, {"k8", "3"}})));
    EXPECT_EQ(some->getTotalLabel()->getString(), "15");
    EXPECT_TRUE(some->getMark(7)->isVisible());
    EXPECT_FALSE(some->getMark(8)->isVisible());
}

// Every chest: its reward text, the total it needs (a row on each side), the value it claims, and the
// selection marker gone once the last chest is claimed.
TEST_F(ActivityWindowTest, EveryChestShowsItsRewardNeedsItsPointsAndClaimsItsValue) {
    // Index i belongs to activity i + 1; the whole table adds up to 115.
    const int points[] = {10, 5, 10, 5, 5, 10, 15, 5, 5, 10, 10, 5, 5, 5, 10};
    // The done items that add up to the total exactly.
    auto doneFor = [&points](int total) {
        auto* values = engine::Dictionary::create();
        for (int i = 0; i < 15 && total > 0; ++i)
            if (points[i] <= total) {
                values->setObject(engine::String::create("-1"), "k" + std::to_string(i + 1));
                total -= points[i];
            }
        return values;
    };
    struct Chest {
        int needs;
        const char* text;
    };
    const Chest chests[] = {
        {20, "可领取 5000 钞票"},
        {40, "可领取 1W 钞票 ，蛋糕 x 1"},
        {60, "可领取 2W 钞票 ，蛋糕 x 2 ，Tamsel币 x50 "},
        {80, "可领取 5W 钞票 ，蛋糕 x 3 ，Tamsel币 x100 ，雇佣卡 x 2"},
        {100, "可领取 10W 钞票 ，蛋糕 x 4 ，Tamsel币 x300 ，中级雇佣卡 x 2 ，揽客卡 x 2"},
    };
    // Chest A to E's own button.
    auto select = [](UIActiveDegreeLayer* panel, int chest) {
        // The last branch is chest E, index 4, and would also catch an index out of range.
        switch (chest) {
            case 0: panel->onABtnClicked(nullptr, engine::kControlEventTouchUpInside); break;
            case 1: panel->onBBtnClicked(nullptr, engine::kControlEventTouchUpInside); break;
            case 2: panel->onCBtnClicked(nullptr, engine::kControlEventTouchUpInside); break;
            case 3: panel->onDBtnClicked(nullptr, engine::kControlEventTouchUpInside); break;
            default: panel->onEBtnClicked(nullptr, engine::kControlEventTouchUpInside); break;
        }
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(chests[i].needs);
        // The smallest award is 5 points, so this is the nearest total below the limit and the
        // limit itself: for the first chest 15 leaves the button off and 20 turns it on.
        for (const int total : {chests[i].needs - 5, chests[i].needs}) {
            auto* panel = read<UIActiveDegreeLayer, UIActiveDegreeLayerLoader>();
            ASSERT_NE(panel, nullptr);
            panel->setInfo(Active::create(doneFor(total)));
            ASSERT_EQ(panel->getTotalPoint(), total);
            // Chosen by hand, because the record alone would select the first unclaimed chest
            // every time.
            select(panel, i);
            EXPECT_EQ(panel->getSelectedIndex(), i);
            EXPECT_EQ(panel->getContentLabel()->getString(), chests[i].text);
            EXPECT_EQ(panel->getAcceptButton()->isEnabled(), total >= chests[i].needs) << total;
            panel->removeFromParentAndCleanup(true);
        }
    }
    // All done: each chest in turn claims its value; the last one takes the marker away.
    auto* panel = read<UIActiveDegreeLayer, UIActiveDegreeLayerLoader>();
    // One panel serves the whole loop, so the claims add up and the last round starts with four
    // chests taken.
    panel->setInfo(Active::create(doneFor(115)));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(chests[i].needs);
        // Needed in each round, since the claim before it left nothing selected.
        select(panel, i);
        ASSERT_TRUE(panel->getAcceptButton()->isEnabled());
        ASSERT_EQ(sentBy([panel] { panel->onAccpetBtnClicked(nullptr, engine::kControlEventTouchUpInside); }), 1u);
        EXPECT_EQ(server.requestsNamed("takeActive").back().params(),
                  nlohmann::json::parse("{\"value\":\"" + std::to_string(chests[i].needs) + "\"}"));
        // The claim's message is closed before the marks are read.
        takeBox();
        EXPECT_TRUE(panel->getClaimedMark(i)->isVisible());
        EXPECT_FALSE(panel->getChestButton(i)->isEnabled());
        // Still visible after the first four claims although nothing is selected, and hidden after
        // the fifth.
        EXPECT_EQ(panel->getFlagSprite()->isVisible(), i < 4);
    }
}

TEST_F(ActivityWindowTest, SpendingLevelsOpenByGoldSpentAndClaimOnce) {
    // Claimed levels are a list of amounts with a comma at both ends, so ",500," is not found
    // inside ",5000,". With 199 spent the first level, at 200, stays shut. With 600 spent and 200
    // claimed only level 1 is open. With 30000 spent and three amounts claimed, the four levels
    // from 1000 to 10000 remain, indexes 2 to 5.
    const struct {
        int spent;
        const char* claimed;
        std::vector<int> open;
    } cases[] = {{199, ",", {}}, {200, ",", {0}}, {600, ",200,", {1}}, {30000, ",200,500,30000,", {2, 3, 4, 5}}};
    Player& own = hub()->ownPlayer;
    for (const auto& c : cases) {
        // Both fields are set before the panel is read, because the levels take their state from
        // the player as they are built.
        own.res.useCash = c.spent;
        own.event2 = c.claimed;
        auto* panel = read<UIGoldCostActiveLayer, UIGoldCostActiveLayerLoader>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getGoldLabel()->getString(), std::to_string(c.spent));
        const auto levels = childrenOf<UIGoldCostCellNode>(panel->getScrollView()->getContainer());
        ASSERT_EQ(levels.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            const bool open = std::find(c.open.begin(), c.open.end(), i) != c.open.end();
            EXPECT_EQ(levels[i]->getButton()->isEnabled(), open) << c.spent << " level " << i;
        }
        panel->removeFromParentAndCleanup(true);
    }

    // Level 0 at the top, four to the view.
    own.res.useCash = 600;
    // An empty list is as valid as the lone comma used above; the claim below must turn it into
    // ",500,".
    own.event2 = "";
    auto* panel = read<UIGoldCostActiveLayer, UIGoldCostActiveLayerLoader>();
    engine::ScrollView* view = panel->getScrollView();
    const auto levels = childrenOf<UIGoldCostCellNode>(view->getContainer());
    // Seven levels of a quarter view each make the content 7h high. Coordinates start at the
    // bottom, so showing the top needs an offset of -(7h - 4h) = -3h, and level 0 sits at 6h.
    const float h = view->getViewSize().height / 4;
    EXPECT_FLOAT_EQ(view->getContentSize().height, 7 * h);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -(7 * h - view->getViewSize().height));
    EXPECT_FLOAT_EQ(levels[0]->getPosition().y, 6 * h);
    EXPECT_TRUE(levels[0]->getShowSprite() != nullptr);

    // Claiming level 1: "takeUseCash" with 500; the list becomes ",500,", the button stays off.
    ASSERT_TRUE(levels[1]->getButton()->isEnabled());
    ASSERT_EQ(sentBy([&] { levels[1]->onClicked(levels[1]->getButton(), engine::kControlEventTouchUpInside); }), 1u);
    EXPECT_EQ(server.requestsNamed("takeUseCash").back().params(), nlohmann::json::parse(R"({"num":"500"})"));
    takeBox();
    EXPECT_EQ(own.event2, ",500,");
    EXPECT_FALSE(levels[1]->getButton()->isEnabled());
    // Level 0 is open too, as 600 covers its 200, so this refusal comes only from the scripted
    // reply.
    server.script("takeUseCash", R"({"ret":154})");
    ASSERT_EQ(sentBy([&] { levels[0]->onClicked(levels[0]->getButton(), engine::kControlEventTouchUpInside); }), 1u);
    EXPECT_EQ(takeBox(), "领取条件不满足无法领取奖励");
    EXPECT_EQ(own.event2, ",500,");
    // The button goes off with the press and a refusal does not turn it on again, while the
    // claimed list stays unchanged.
    EXPECT_FALSE(levels[0]->getButton()->isEnabled());

    // Tips: an empty code shows nothing, a code its description.
    TipsCCNode::clear();
    auto tipOf = [](UIGoldCostCellNode* level, int tag) {
        engine::Node* button = nullptr;
        for (engine::Node* child : level->getChildren())
            if (child->getTag() == tag && dynamic_cast<engine::ControlButton*>(child)) button = child;
        level->onTipsBtnClicked(button, engine::kControlEventTouchUpInside);
        TipsCCNode* tip = TipsCCNode::current();
        return tip && tip->getContentLabel() ? tip->getContentLabel()->getString() : std::string("<none>");
    };
    // Has to come first: this press makes no bubble, so one left by an earlier press would be read
    // in its place.
    EXPECT_EQ(tipOf(levels[0], 5), "<none>");
    EXPECT_EQ(tipOf(levels[4], 5), "SrecBloodyMary");  // no language row: the code itself
    EXPECT_EQ(tipOf(levels[0], 0), "体力药水，可在商城购买。");
    // The current bubble is reached through a static call and not through the panel, so it is
    // removed explicitly.
    TipsCCNode::clear();
}

TEST_F(ActivityWindowTest, EverySpendingLevelHasItsAmountPictureAndTips) {
    // The position of a code within its row is the tag of the button that shows it; an empty code
    // marks a button without a tip.
    const struct {
        int amount;
        const char* picture;
        const char* codes[6];
    } levels[] = {
        {200, "hd_084.png", {"item11", "item16", "", "", "", ""}},
        {500, "hd_085.png", {"item11", "item46", "item25", "", "", ""}},
        {1000, "hd_086.png", {"item14", "item47", "item15", "item19", "", ""}},
        {3000, "hd_087.png", {"item17", "item27", "item26", "item48", "item39", ""}},
        {5000, "hd_088.png", {"item18", "item39", "item40", "item49", "item43", "SrecBloodyMary"}},
        {10000, "hd_089.png", {"item50", "item45", "item41", "item22", "sf15", "SrecDepthCharge"}},
        {30000, "hd_090.png", {"SrecGrasshopper", "nplayer05", "item44", "bt15", "item24", "item22"}},
    };
    // The sheet the window loads before its panels.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("hd.plist"));
    Player& own = hub()->ownPlayer;
    own.event2 = "";
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Each level is tried one gold short and exactly at its amount: 199 keeps the first shut,
        // 200 opens it.
        for (const auto& [spent, open] : {std::pair{levels[i].amount - 1, false}, std::pair{levels[i].amount, true}}) {
            own.res.useCash = spent;
            auto* panel = read<UIGoldCostActiveLayer, UIGoldCostActiveLayerLoader>();
            ASSERT_NE(panel, nullptr);
            // Children come in level order, so the index picks the level of this round.
            UIGoldCostCellNode* level = childrenOf<UIGoldCostCellNode>(panel->getScrollView()->getContainer())[i];
            EXPECT_EQ(level->getButton()->isEnabled(), open) << spent;
            EXPECT_TRUE(level->getShowSprite()->isFrameDisplayed(testsupport::frameNamed(levels[i].picture)));
            for (int tag = 0; tag < 6; ++tag) {
                const std::string code = levels[i].codes[tag];
                // The expected text is looked up through the same language table that the game
                // uses, so the test holds no descriptions of its own.
                EXPECT_EQ(level->getTipsContent(tag),
                          code.empty() ? "" : ConfigLogic::create()->getLangByCode(code)->desc)
                    << tag;
            }
            // A shut level is not pressed, so each level sends exactly one claim in this test.
            if (open) {
                ASSERT_EQ(sentBy([level] { level->onClicked(level->getButton(), engine::kControlEventTouchUpInside); }),
                          1u);
                EXPECT_EQ(server.requestsNamed("takeUseCash").back().params()["num"], std::to_string(levels[i].amount));
                takeBox();
                // The claim has added this amount to the list; emptying it keeps later panels
                // independent of earlier rounds.
                own.event2 = "";
            }
            panel->removeFromParentAndCleanup(true);
        }
    }
}

TEST_F(ActivityWindowTest, ASpendingTipSitsOnTopOfItsButton) {
    UISecondActiveRootLayer* w = open();
    ASSERT_NE(w, nullptr);
    choose(w, 1);
    auto* panel = panelOf<UIGoldCostActiveLayer>(w);
    ASSERT_NE(panel, nullptr);
    UIGoldCostCellNode* level = childrenOf<UIGoldCostCellNode>(panel->getScrollView()->getContainer())[0];
    engine::ControlButton* button = nullptr;
    // The tag alone is not enough to pick the button, hence the type check beside it.
    for (engine::Node* child : level->getChildren())
        if (child->getTag() == 0 && dynamic_cast<engine::ControlButton*>(child))
            button = static_cast<engine::ControlButton*>(child);
    ASSERT_NE(button, nullptr);
    // A button 80 wide and 24 high at (15, 40) of its cell.
    button->setPreferredSize(engine::Size(80, 24));
    button->setPosition(engine::Point(15, 40));
    TipsCCNode::clear();
    level->onTipsBtnClicked(button, engine::kControlEventTouchUpInside);
    TipsCCNode* tip = TipsCCNode::current();
    ASSERT_NE(tip, nullptr);
    // The expected point depends on this height, so the test stops here if the preferred size did
    // not become the content size.
    ASSERT_FLOAT_EQ(button->getContentSize().height, 24);
    // The tip belongs at the button's x and one button height above its y: (15, 40 + 24) = (15,
    // 64) in the cell.
    const engine::Point expected = level->convertToWorldSpace(engine::Point(15, 40 + 24));
    // The bubble has a parent other than the cell, so both points are compared in world space.
    const engine::Point at = tip->getParent()->convertToWorldSpace(tip->getPosition());
    EXPECT_FLOAT_EQ(at.x, expected.x);
    EXPECT_FLOAT_EQ(at.y, expected.y);
    TipsCCNode::clear();
}

TEST_F(ActivityWindowTest, FlashSaleFillsTodaysPacksAndBuysByTheirValue) {
    // Each day's row holds three packs with a price and a reward list. The first two days have
    // empty lists and other prices, so a wrongly chosen day shows in the captions and the counts.
    ASSERT_TRUE(loadConfig(R"JSON({"item": [
        {"code": "item11", "icon": "ic_item11"}, {"code": "item12", "icon": "ic_item12"}],
      "build": [{"code": "ch03", "icon": "ic_ch03", "type": "1"}],
      "event3": [
        {"day": "2024-05-01", "cash1": "1", "reward1": "[]", "cash2": "2", "reward2": "[]", "cash3": "3", "reward3": "[]"},
        {"day": "2024-05-02", "cash1": "1", "reward1": "[]", "cash2": "2", "reward2": "[]", "cash3": "3", "reward3": "[]"},
        {"day": "2024-05-03", "cash1": "10", "cash2": "30", "cash3": "60",
         "reward1": "[{\"code\":\"item11\",\"type\":\"2\",\"num\":\"1\"},{\"code\":\"item12\",\"type\":\"2\",\"num\":\"4\"}]",
         "reward2": "[{\"code\":\"ch03\",\"type\":\"3\",\"num\":\"1\"},{\"code\":\"x\",\"type\":\"9\",\"num\":\"7\"}]",
         "reward3": "[{\"code\":\"item11\",\"type\":\"2\",\"num\":\"2\"},{\"code\":\"item11\",\"type\":\"2\",\"num\":\"3\"},{\"code\":\"item12\",\"type\":\"2\",\"num\":\"9\"}]"}]})JSON"));
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("hd.plist"));
    // Matches the third row, which makes this day three of the sale.
    hub()->serverTime = noonOf(2024, 5, 3);
    auto* panel = read<UIFlashSaleLayer, UIFlashSaleLayerLoader>();
    ASSERT_NE(panel, nullptr);
    engine::Node* days = panel->getChildByTag(UIFlashSaleLayer::kDayHolderTag);
    // Day markers are tagged 111 times the day: 333 is day three, 222 day two. Only today's marker
    // shows its day's picture.
    auto* day3 = dynamic_cast<engine::Sprite*>(days->getChildByTag(333));
    EXPECT_TRUE(day3->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName("hd_094.png")));
    EXPECT_FALSE(dynamic_cast<engine::Sprite*>(days->getChildByTag(222))
                     ->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName("hd_093.png")));
    EXPECT_EQ(panel->getCaption(0)->getString(), "价值10金币限时抢购");
    EXPECT_EQ(panel->getCaption(1)->getString(), "价值30金币限时抢购");
    EXPECT_EQ(panel->getCaption(2)->getString(), "价值60金币限时抢购");
    // Two entries in the first list move the rest on; the unknown kind keeps its slot empty; the seventh
    // entry has no slot.
    const char* counts[] = {"x1", "x4", "x1", "", "x2", "x3"};
    // The three lists are laid out one after another over six slots: 1 and 4, then 1 and the entry
    // of type 9, then 2 and 3. The type 9 entry uses up slot 3 without filling it, and the final 9
    // would need a seventh slot.
    for (int p = 0; p < 6; ++p) EXPECT_EQ(panel->getSlotCount(p)->getString(), counts[p]) << p;

    // Each pack is named by its own value.
    const struct {
        // Pointers to the three handlers, so that one loop can press each pack's own button.
        void (UIFlashSaleLayer::*buy)(engine::Ref*, engine::ControlEvent);
        const char* sent;
    } packs[] = {{&UIFlashSaleLayer::onABuyBtnClicked, R"({"num":"10"})"},
                 {&UIFlashSaleLayer::onBBuyBtnClicked, R"({"num":"30"})"},
                 {&UIFlashSaleLayer::onCBuyBtnClicked, R"({"num":"60"})"}};
    for (const auto& pack : packs) {
        SCOPED_TRACE(pack.sent);
        // A refusal is scripted in each round, so the purchase changes nothing and each press ends
        // in one known message.
        server.script("buyEvent3", R"({"ret":154})");
        ASSERT_EQ(sentBy([&] { (panel->*pack.buy)(nullptr, engine::kControlEventTouchUpInside); }), 1u);
        EXPECT_EQ(server.requestsNamed("buyEvent3").back().params(), nlohmann::json::parse(pack.sent));
        EXPECT_EQ(takeBox(), "活动结束无法购买");
    }
}

TEST_F(ActivityWindowTest, CarnivalShowsTheDaysRewardsAndTheirStates) {
    // One row, for day 7. Its lists cover an entry with an empty code, an empty list and a final
    // reward of two entries.
    ASSERT_TRUE(loadConfig(R"JSON({"lang": [{"code": "v007", "name": "裙", "desc": "限定服装"},
        {"code": "item15", "name": "喇叭", "desc": "喊话用"}],
      "event7": [{"day": "7", "taskdesc1": "登录游戏", "taskdesc2": "卖酒", "taskdesc3": "拜访",
        "reward1": "[{\"code\":\"item11\",\"num\":\"1\",\"skin\":\"sk_item11\"}]",
        "reward2": "[{\"code\":\"\",\"num\":\"7000\",\"skin\":\"sk_coins\"}]", "reward3": "[]",
        "reward": "[{\"code\":\"v007\",\"num\":\"1\",\"skin\":\"fs_v007\"},{\"code\":\"item15\",\"num\":\"2\",\"skin\":\"sk_item15\"}]"}]})JSON"));
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("hd.plist"));
    hub()->loginDays = 7;
    auto* panel = read<UICarnivalLayer, UICarnivalLayerLoader>();
    ASSERT_NE(panel, nullptr);
    // The marker of day 7 has the tag 111 × 7 = 777.
    auto* marker = dynamic_cast<engine::Sprite*>(panel->getChildByTag(101)->getChildByTag(777));
    EXPECT_TRUE(marker->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName("hd_098.png")));
    EXPECT_EQ(panel->getTaskLabel(1)->getString(), "卖酒");
    // This reward has no code, yet its count is still shown.
    EXPECT_EQ(panel->getRewardCount(1)->getString(), "x7000");
    // Slots 0 to 2 belong to the three tasks and the final reward starts at 3, so its second
    // entry, two of item15, lands in slot 4.
    EXPECT_EQ(panel->getRewardCount(4)->getString(), "x2");
    EXPECT_EQ(panel->getRewardCode(4), "item15");
    EXPECT_EQ(panel->getRewardCount(2)->getString(), "");  // task C's list is empty: its slot as laid out

    // Switched on beforehand, so that state 0 in the reply has something to switch off.
    panel->getClaimButton(3)->setEnabled(true);
    // The reply counts from 1 and the buttons from 0. State 2 is claimed: button off, mark on.
    // State 1 can be claimed: button on. State 0 is not ready: button off and no mark. A 3 changes
    // nothing.
    panel->setRewardState(replyDict({{"1", "2"}, {"2", "1"}, {"3", "3"}, {"4", "0"}}));
    EXPECT_FALSE(panel->getClaimButton(0)->isEnabled());
    EXPECT_TRUE(panel->getClaimedMark(0)->isVisible());
    EXPECT_TRUE(panel->getClaimButton(1)->isEnabled());
    EXPECT_FALSE(panel->getClaimedMark(1)->isVisible());
    EXPECT_TRUE(panel->getClaimButton(2)->isEnabled());  // 3: as the layout made it
    EXPECT_FALSE(panel->getClaimButton(3)->isEnabled());
    EXPECT_FALSE(panel->getClaimedMark(3)->isVisible());
    // A missing reply has to be accepted without a crash.
    panel->setRewardState(nullptr);

    // Each claim button sends its own number.
    using Handler = void (UICarnivalLayer::*)(engine::Ref*, engine::ControlEvent);
    // Button indexes start at 0, the numbers sent at 1, and the final reward is number 4.
    const struct {
        Handler press;
        int button;
        const char* num;
    } claims[] = {{&UICarnivalLayer::onARewardBtnClicked, 0, "1"},
                  {&UICarnivalLayer::onBRewardBtnClicked, 1, "2"},
                  {&UICarnivalLayer::onCRewardBtnClicked, 2, "3"},
                  {&UICarnivalLayer::onFinalRewardBtnClicked, 3, "4"}};
    for (const auto& c : claims) {
        engine::ControlButton* button = panel->getClaimButton(c.button);
        // The states applied above left some of these off, so each is enabled first; otherwise the
        // check after the press would prove nothing.
        button->setEnabled(true);
        ASSERT_EQ(sentBy([&] { (panel->*c.press)(button, engine::kControlEventTouchUpInside); }), 1u) << c.num;
        EXPECT_EQ(server.requestsNamed("takeEvent7").back().params()["num"], c.num);
        // The press itself switches the button off, which keeps a second tap from sending the
        // claim again.
        EXPECT_FALSE(button->isEnabled()) << c.num;
        while (lastBox()) takeBox();
    }

    // Each tip: its reward's description beside the point tagged with its number.
    const struct {
        // Tip n shows the reward in slot n - 1: tips 4 and 5 are the two entries of the final
        // reward.
        Handler press;
        int point;
        const char* text;
    } tips[] = {{&UICarnivalLayer::onTipsBtn1Clicked, 1, "item11"},  // no language row: the code itself
                {&UICarnivalLayer::onTipsBtn4Clicked, 4, "限定服装"},
                {&UICarnivalLayer::onTipsBtn5Clicked, 5, "喊话用"}};
    for (const auto& t : tips) {
        (panel->*t.press)(nullptr, engine::kControlEventTouchUpInside);
        ASSERT_NE(TipsCCNode::current(), nullptr) << t.point;
        EXPECT_EQ(TipsCCNode::current()->getContentLabel()->getString(), t.text);
        // The positions can be compared directly only because the bubble is placed with the
        // point's own coordinates, without conversion.
        EXPECT_EQ(TipsCCNode::current()->getPosition(),
                  panel->getChildByTag(101)->getChildByTag(t.point)->getPosition());
        // Removed in each round, so the next check cannot pass on the bubble of the tip before it.
        TipsCCNode::clear();
    }
}

TEST_F(ActivityWindowTest, CarnivalMarksTheDayOnItsPoint) {
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("hd.plist"));
    const char* pictures[] = {"hd_092.png", "hd_093.png", "hd_094.png", "hd_095.png",
                              "hd_096.png", "hd_097.png", "hd_098.png"};
    for (int day = 1; day <= 7; ++day) {
        // Set before the panel is read, because the marker is chosen while the panel is being
        // built.
        hub()->loginDays = day;
        auto* panel = read<UICarnivalLayer, UICarnivalLayerLoader>();
        ASSERT_NE(panel, nullptr);
        // Tags run from 111 for day 1 to 777 for day 7.
        auto* marker = dynamic_cast<engine::Sprite*>(panel->getChildByTag(101)->getChildByTag(111 * day));
        ASSERT_NE(marker, nullptr) << day;
        // Days count from 1 and the table from 0, so day 1 uses hd_092.png and day 7 hd_098.png.
        EXPECT_TRUE(marker->isFrameDisplayed(testsupport::frameNamed(pictures[day - 1]))) << day;
        // Each day gets a new panel, so a picture set for an earlier day cannot carry over.
        panel->removeFromParentAndCleanup(true);
    }
}

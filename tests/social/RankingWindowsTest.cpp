// The older ranking window over the test game server, opened from the club's feature menu: ten rows a view,
// the badges, the own place drawn by the number map, the own entry's buttons, and answers to a tab left behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/ViewMainMenu.h"
#include "engine/core/Dictionary.h"
#include "engine/scene/Sprite.h"
#include "net/JsonDictCodec.h"
#include "social/SocialLogic.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/RootWin.h"
#include "social/CellRankingListItemLayer.h"
#include "social/Rank.h"
#include "social/RankingLayer.h"
#include "support/MainScreenSession.h"

namespace {

using engine::kControlEventTouchDown;
using engine::kControlEventTouchUpInside;

// A "getRanksByType" reply of count entries, ids from firstId, with the own place no.
std::string ranks(int count, const std::string& no, int firstId = 30001) {
    std::string out = R"({"ret":"0","p":{"no":")" + no + R"(","num":"3600","list":[)";
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(firstId + i);
        out += std::string(i ? "," : "") + R"({"id":")" + id + R"(","nickName":"p)" + id +
               R"(","head":"head101.png","attire":"n002","num":")" + std::to_string(100000 - i) + R"(","no":")" +
               std::to_string(i + 1) + R"(","nei":{"id":")" + id + R"(","nickName":"p)" + id + R"("}})";
    }
    return out + "]}}";
}

class RankingWindowsTest : public MainScreenSession {
protected:
    void TearDown() override {
        if (RootWin* frame = Global::instance()->rootWin) frame->close();
        step(0);
        MainScreenSession::TearDown();
    }
    RankingLayer* openOlder(const std::string& reply) {
        server.script("getRanksByType", reply);
        RankingLayer* window = nullptr;
        EXPECT_TRUE(exchange([&] {
            screen->onMenuControlBtnClicked(nullptr);
            RootWin* frame = frameOnScreen();
            auto* menu = frame ? dynamic_cast<ViewMainMenu*>(frame->getContent()) : nullptr;
            ASSERT_NE(menu, nullptr);
            menu->on_btn_Rank(nullptr, kControlEventTouchUpInside);
            window = dynamic_cast<RankingLayer*>(frame->getContent());
        }));
        return window;
    }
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
    for (const Case c : {Case{10, "12", "12", false}, Case{11, "0", ".1000", true}, Case{3, "1001", ".1000", false}}) {
        SCOPED_TRACE(std::to_string(c.entries) + " entries");
        RankingLayer* window = openOlder(ranks(c.entries, c.no));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(server.requestsNamed("getRanksByType").back().params()["type"], "0");
        EXPECT_FALSE(window->getButton("btn_Luxurious")->isEnabled());
        EXPECT_TRUE(window->getButton("btn_Level")->isEnabled());
        engine::ScrollView* list = window->getList();
        const engine::Size view = list->getViewSize();
        const float h = view.height / 10;
        const float height = std::max(c.entries * h, view.height);
        EXPECT_FLOAT_EQ(list->getContentSize().height, height);
        EXPECT_FLOAT_EQ(list->getContentOffset().y, view.height - height);
        EXPECT_EQ(list->isTouchEnabled(), c.scrolls);
        EXPECT_EQ(window->getMoreMark()->isVisible(), c.scrolls);
        for (int i = 0; i < c.entries; ++i) {
            CellRankingListItemLayer* r = row(window, i);
            ASSERT_NE(r, nullptr) << i;
            EXPECT_FLOAT_EQ(r->getPositionY(), height - 5 - (i + 1) * h);
            EXPECT_EQ(r->getBadge()->isVisible(), i < 3) << i;
            EXPECT_EQ(r->getValueLabel()->getString(), std::to_string(100000 - i));
        }
        EXPECT_FALSE(row(window, 0)->getButton()->isEnabled());
        EXPECT_EQ(window->getSelected()->id, 30001);
        EXPECT_EQ(window->positionShown(), c.shown);
        Global::instance()->rootWin->close();
        step(0);
    }
}

TEST_F(RankingWindowsTest, TheOwnEntryDisablesTheActionsAndATapNotADragSelects) {
    Global::instance()->ownUserId = "30002";
    RankingLayer* window = openOlder(ranks(3, "2"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->getButton("btn_VisitRanker")->isEnabled());
    CellRankingListItemLayer* own = row(window, 1);
    own->on_btn_RankingListItem(nullptr, kControlEventTouchDown);
    window->getList()->setContentOffset(window->getList()->getContentOffset() + engine::Point(0, 30));
    own->on_btn_RankingListItem(own->getButton(), kControlEventTouchUpInside);
    EXPECT_EQ(window->getSelected()->id, 30001);
    own->on_btn_RankingListItem(nullptr, kControlEventTouchDown);
    own->on_btn_RankingListItem(own->getButton(), kControlEventTouchUpInside);
    EXPECT_EQ(window->getSelected()->id, 30002);
    EXPECT_FALSE(own->getButton()->isEnabled());
    EXPECT_TRUE(row(window, 0)->getButton()->isEnabled());
    for (const char* b : {"btn_VisitRanker", "btn_AddRanker", "btn_ViewRanker"})
        EXPECT_FALSE(window->getButton(b)->isEnabled()) << b;
}

TEST_F(RankingWindowsTest, AnAnswerToATabLeftBehindIsNotShownUnderTheNewTab) {
    RankingLayer* window = openOlder(ranks(2, "5"));
    ASSERT_NE(window, nullptr);
    server.script("getRanksByType", ranks(4, "5", 50001));
    EXPECT_TRUE(exchange([&] { window->on_btn_Charm(nullptr, kControlEventTouchUpInside); }));
    EXPECT_EQ(server.requestsNamed("getRanksByType").back().params()["type"], "4");
    ASSERT_EQ(window->getList()->getContainer()->getChildrenCount(), 4u);
    // The level answer comes late, after the player went on to charm.
    engine::RefPtr<engine::Dictionary> late(JsonDictCodec::deserializeObject(ranks(5, "5", 40001)));
    ASSERT_NE(late, nullptr);
    SocialLogic::create()->getRanksOk(late.get(), 1);
    step(0);
    EXPECT_EQ(window->getType(), 4);
    EXPECT_EQ(window->getList()->getContainer()->getChildrenCount(), 4u);
    EXPECT_EQ(window->getSelected()->id, 50001);
}

}  // namespace

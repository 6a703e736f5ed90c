// The event list window over the bundled player: the event column, choosing an event and the panel it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/EventCf.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "events/Active.h"
#include "events/UIActiveButtonNode.h"
#include "events/UIActiveDegreeLayer.h"
#include "events/UIActiveShow.h"
#include "events/UISalesPromotionCellNode.h"
#include "events/UISalesPromotionRootLayer.h"
#include "shell/hub/Global.h"
#include "support/PlayerSession.h"

namespace {

// Fixture that opens the window for a logged-in player and reads the outcome back in two ways:
// from the node tree, which the helpers search again on every call, and from the "log" requests
// the test server recorded. Pointers returned by panels() last just until another event is chosen,
// since the panel shown before is then removed.
class EventListWindowTest : public PlayerSessionTest {
protected:
    // The base set-up comes first because the login needs the session it prepares. A failed ASSERT
    // in SetUp makes gtest skip the test body, so no test runs without the player's club.
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
    }
    // Opens the window with the player taking part in these events (ids of the bundled "event" table, 1 to 6).
    UISalesPromotionRootLayer* open(const std::string& events) {
        // Has to be set before the window is opened, since the column the tests read right after
        // opening follows this text.
        Global::instance()->ownPlayer.events = events;
        UISalesPromotionRootLayer* window = nullptr;
        // Opening already selects the first event and logs it, so it runs inside sentBy; the log
        // request has then reached the server before the test looks for it. If the opened node has
        // another type the cast gives null, which the tests assert against.
        sentBy([&window] {
            window = dynamic_cast<UISalesPromotionRootLayer*>(
                Global::openSubUI(UISalesPromotionRootLayer::kLayoutFile, "UISalesPromotionRootLayer",
                                  UISalesPromotionRootLayerLoader::loader(), director()->getRunningScene()));
        });
        return window;
    }
    // The buttons come back in column order from the top, so index i matches the i-th shown event.
    static std::vector<UIActiveButtonNode*> buttons(UISalesPromotionRootLayer* w) {
        return childrenOf<UIActiveButtonNode>(w->getScrollView()->getContainer());
    }
    static std::vector<UIActiveShow*> panels(UISalesPromotionRootLayer* w) { return childrenOf<UIActiveShow>(w); }
    // The chosen event's button is the disabled one, so a count of 1 proves that a single event is
    // selected.
    static int disabledCount(UISalesPromotionRootLayer* w) {
        int n = 0;
        for (UIActiveButtonNode* b : buttons(w)) n += b->getButton()->isEnabled() ? 0 : 1;
        return n;
    }
    // Gives the type of the newest log request, or an empty string when none was sent, so a
    // comparison fails plainly instead of reading from an empty list.
    std::string lastLogType() const {
        const auto logs = server.requestsNamed("log");
        return logs.empty() ? std::string() : logs.back().params().value("type", std::string());
    }
};

}  // namespace

TEST_F(EventListWindowTest, TheColumnHoldsTheEventsFromTheTopAndSelectsTheFirst) {
    // The numbers are the expected column. The order is that of the player's list, not sorted, and
    // an id given twice gets two rows.
    const struct {
        const char* events;
        std::vector<int> numbers;
    } cases[] = {
        {"[]", {}},
        {R"(["3","2","9"])", {3, 2}},  // an id without a row is left out
        {R"(["2","3","4","5","6","2","3"])", {2, 3, 4, 5, 6, 2, 3}},
    };
    for (const auto& c : cases) {
        UISalesPromotionRootLayer* w = open(c.events);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Global::instance()->salesPromotionLayer, w);
        engine::ScrollView* view = w->getScrollView();
        // A row is a sixth of the visible height, so six rows fill the view exactly.
        const float h = view->getViewSize().height / 6;
        const auto list = buttons(w);
        ASSERT_EQ(list.size(), c.numbers.size()) << c.events;
        const int n = static_cast<int>(c.numbers.size());
        // A short column is still laid out over six rows, which keeps its first event at the top:
        // with two events they sit at 5h and 4h. Seven events give seven rows, from 6h down to 0.
        const int rows = n * h < view->getViewSize().height ? 6 : n;
        // The content is never lower than the view. Seven rows make it 7h against a view of 6h, so
        // the offset that shows the top is -h; with fewer than six events the offset is 0.
        const float height = std::max(view->getViewSize().height, n * h);
        EXPECT_FLOAT_EQ(view->getContentSize().height, height) << c.events;
        // The top of the column is shown.
        EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - height) << c.events;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(list[i]->getEventNumber(), c.numbers[i]);
            EXPECT_FLOAT_EQ(list[i]->getPosition().y, (rows - i - 1) * h) << c.events << " " << i;
        }
        if (n == 0) {
            // With no events there is nothing to select, so neither a current button nor a panel
            // exists.
            EXPECT_EQ(w->getCurrentActiveButtonNode(), nullptr);
            EXPECT_TRUE(panels(w).empty());
        } else {
            EXPECT_EQ(w->getCurrentActiveButtonNode(), list[0]);
            EXPECT_FALSE(list[0]->getButton()->isEnabled());
            EXPECT_EQ(disabledCount(w), 1);
            EXPECT_EQ(panels(w).size(), 1u);
        }
        // Closing at the end of each round clears the global pointer, so the next round opens its
        // window afresh.
        w->onCloseBtnClicked(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_EQ(Global::instance()->salesPromotionLayer, nullptr);  // closed and gone
    }
}

TEST_F(EventListWindowTest, ChoosingAnEventShowsItsPanelAndLogsIt) {
    UISalesPromotionRootLayer* w = open(R"(["2","3","4"])");
    ASSERT_NE(w, nullptr);
    const auto list = buttons(w);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->getTitleLabel()->getString(), "七日登录");
    // No button was pressed yet: selecting the first event on opening writes this log entry by
    // itself.
    EXPECT_EQ(lastLogType(), "event2");
    // Event 2 has no end.
    ASSERT_EQ(panels(w).size(), 1u);
    EXPECT_EQ(panels(w)[0]->getTimeLabel()->getString(), "永久");

    // The single request is the log entry; showing a described event asks the server for nothing
    // else.
    ASSERT_EQ(sentBy([&] { list[1]->onButtonClicked(nullptr, engine::kControlEventTouchUpInside); }), 1u);
    EXPECT_EQ(lastLogType(), "event3");
    ASSERT_EQ(panels(w).size(), 1u);  // the previous panel went
    // Looked up again after the press, as the panel read above has been removed from the window.
    UIActiveShow* shown = panels(w)[0];
    EXPECT_EQ(shown->getNameLabel()->getString(), "新春活动");
    EXPECT_EQ(shown->getContentLabel()->getString(), "新春期间豪华度达标领取红包。");
    EXPECT_EQ(shown->getRewardLabel()->getString(), "金币100");
    // A row that has an end shows its start and end joined by a hyphen.
    EXPECT_EQ(shown->getTimeLabel()->getString(), "2025-01-28-2025-02-12");
    EXPECT_EQ(w->getCurrentActiveNode(), shown);
    EXPECT_EQ(w->getCurrentActiveButtonNode(), list[1]);
    // The button chosen before is enabled again, so the player can return to its event.
    EXPECT_TRUE(list[0]->getButton()->isEnabled());
    EXPECT_FALSE(list[1]->getButton()->isEnabled());
    EXPECT_EQ(disabledCount(w), 1);
}

TEST_F(EventListWindowTest, EventsWithoutAPanelOnlyLogAndTheActivityEventAsksForItsPoints) {
    // Replaces the event table with two rows. Event 9 comes first in the player's list, so it is
    // the one selected on opening.
    ASSERT_TRUE(loadConfig(R"JSON({"event": [
        {"eventid": "9", "title": "九", "content": "", "award": "", "start": "", "ent": "", "forever": "1"},
        {"eventid": "1", "title": "活跃", "content": "", "award": "", "start": "", "ent": "", "forever": "1"}]})JSON"));
    UISalesPromotionRootLayer* w = open(R"(["9","1"])");
    ASSERT_NE(w, nullptr);
    const auto list = buttons(w);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(lastLogType(), "event9");
    EXPECT_TRUE(panels(w).empty());
    EXPECT_EQ(w->getCurrentActiveNode(), nullptr);
    EXPECT_TRUE(server.requestsNamed("getActive").empty());

    // Event 1 asks for the activity points.
    ASSERT_EQ(sentBy([&] { list[1]->onButtonClicked(nullptr, engine::kControlEventTouchUpInside); }), 2u);
    EXPECT_EQ(lastLogType(), "event1");
    EXPECT_EQ(server.requestsNamed("getActive").size(), 1u);
    // The wait window must be gone once the reply is in, or it would stay over the event window.
    EXPECT_EQ(Global::instance()->waitWindow.get(), nullptr);
    EXPECT_EQ(disabledCount(w), 1);
    // The points arrived: the chest panel shows them.
    auto* chests = dynamic_cast<UIActiveDegreeLayer*>(w->getCurrentActiveNode());
    ASSERT_NE(chests, nullptr);
    // No reply is scripted here, so 35 is what the test server's own getActive answer adds up to.
    EXPECT_EQ(chests->getTotalPoint(), 35);
    EXPECT_EQ(childrenOf<UIActiveDegreeLayer>(w).size(), 1u);

    // Another event chosen, the activity button hears the points no more.
    sentBy([&] { list[0]->onButtonClicked(nullptr, engine::kControlEventTouchUpInside); });
    EXPECT_TRUE(childrenOf<UIActiveDegreeLayer>(w).empty());
    // Posted by hand to stand for a late reply. If the activity button still listened, it would
    // add a chest panel over event 9.
    engine::NotificationCenter::getInstance()->postNotification("GET_ACTIVE", Active::create(nullptr));
    EXPECT_TRUE(childrenOf<UIActiveDegreeLayer>(w).empty());
}

TEST_F(EventListWindowTest, EventsTwoToSevenShowTheirDescription) {
    // The ids probe the edges of the range: 2 and 7 are its ends, 0 and 8 lie just outside.
    ASSERT_TRUE(loadConfig(R"JSON({"event": [
        {"eventid": "7", "title": "七", "content": "c7", "award": "a7", "start": "1日", "ent": "7日", "forever": "0"},
        {"eventid": "8", "title": "八", "content": "c8", "award": "a8", "start": "", "ent": "", "forever": "1"},
        {"eventid": "0", "title": "零", "content": "c0", "award": "a0", "start": "", "ent": "", "forever": "1"},
        {"eventid": "2", "title": "二", "content": "c2", "award": "a2", "start": "", "ent": "", "forever": "1"}]})JSON"));
    UISalesPromotionRootLayer* w = open(R"(["7","8","0","2"])");
    ASSERT_NE(w, nullptr);
    const auto list = buttons(w);
    ASSERT_EQ(list.size(), 4u);
    const struct {
        std::size_t button;
        const char* log;
        const char* name;  // null: no panel
    } cases[] = {{0, "event7", "七"}, {1, "event8", nullptr}, {2, "event0", nullptr}, {3, "event2", "二"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        // The handler is called directly, so it also runs for button 0, which opening has already
        // selected and disabled.
        sentBy([&] { list[c.button]->onButtonClicked(nullptr, engine::kControlEventTouchUpInside); });
        EXPECT_EQ(lastLogType(), c.log);
        if (!c.name) {
            // Going from event 7 to event 8 also shows that an event without a panel still removes
            // the one before it.
            EXPECT_TRUE(panels(w).empty());
            continue;
        }
        ASSERT_EQ(panels(w).size(), 1u);
        EXPECT_EQ(panels(w)[0]->getNameLabel()->getString(), c.name);
    }
    // Back to event 7, whose "forever" is "0", to read its dates; event 2 has none.
    sentBy([&] { list[0]->onButtonClicked(nullptr, engine::kControlEventTouchUpInside); });
    ASSERT_EQ(panels(w).size(), 1u);
    EXPECT_EQ(panels(w)[0]->getTimeLabel()->getString(), "1日-7日");
}

TEST_F(EventListWindowTest, AnEventRowShowsItsTitleAndText) {
    // getEvents picks its rows by this text, so the one id gives one row.
    Global::instance()->ownPlayer.events = R"(["3"])";
    engine::RefPtr<engine::Array> rows(ConfigLogic::create()->getEvents());
    ASSERT_EQ(rows->count(), 1u);
    UISalesPromotionCellNode* cell = UISalesPromotionCellNode::create();
    engine::Sprite* icon = engine::Sprite::create();
    engine::LabelTTF* name = engine::LabelTTF::create("", "Helvetica", 16);
    engine::LabelTTF* content = engine::LabelTTF::create("", "Helvetica", 16);
    // Hands over the nodes by member name as the layout reader would, so the cell can be tested
    // without a layout. True means the cell knows the name and accepted the node's type.
    EXPECT_TRUE(cell->onAssignCCBMemberVariable(cell, "m_pIconSprite", icon));
    EXPECT_TRUE(cell->onAssignCCBMemberVariable(cell, "m_pNameLabel", name));
    EXPECT_TRUE(cell->onAssignCCBMemberVariable(cell, "m_pContentLabel", content));
    cell->initInfo(static_cast<const EventCf*>(rows->objectAtIndex(0)));
    EXPECT_EQ(name->getString(), "新春活动");
    EXPECT_EQ(content->getString(), "新春期间豪华度达标领取红包。");
    cell->initInfo(nullptr);  // nothing to show: left as it was
    EXPECT_EQ(name->getString(), "新春活动");
}

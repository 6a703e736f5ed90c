// The older event window over the bundled player: the event list, selection, the page area and its marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "events/EventActionCarnival.h"
#include "events/EventActionHeartReward.h"
#include "events/EventActionLuxuryReward.h"
#include "events/EventActionMainWin.h"
#include "events/EventActionMenuCell.h"
#include "events/EventActionStar.h"
#include "events/EventActionSuperBag.h"
#include "events/EventActionSuperCollect.h"
#include "events/EventActionTheThanksFromTovi.h"
#include "events/EventContentHighInviteLayer.h"
#include "events/EventContentReturnToGame.h"
#include "events/EventLogic.h"
#include "events/EventTitle.h"
#include "shell/hub/Global.h"
#include "shell/hub/Help.h"
#include "support/PlayerSession.h"
#include "support/ReplyDict.h"

namespace {

// Opens the event window for a logged-in player and drives it through its cells and its
// notification. The title list is cached first, because the window builds its cells from it, and
// requests are answered before a helper returns, so a test can look at the page at once. What is
// selected is read back from the cells themselves: the selected one has its button disabled and
// its highlight shown.
class EventWindowTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
    }
    // The title list of these event numbers, then the window opened on the running scene with every
    // request it sent answered.
    EventActionMainWin* open(const std::vector<int>& numbers) {
        auto* entries = engine::Array::create();
        for (int n : numbers) {
            // The dictionary is built from the c_str() pointers of these strings, so they are
            // named locals that outlive the call.
            const std::string number = std::to_string(n), name = "活动" + number, text = "说明" + number;
            entries->addObject(replyDict({{"countValue", number.c_str()},
                                          {"name", name.c_str()},
                                          {"openTimeStr", "1日"},
                                          {"describe", text.c_str()}}));
        }
        EventLogic::create()->cacheActivityTitle(entries);
        EventActionMainWin* window = nullptr;
        // The cast gives null when the layout yields another class, so callers assert on the
        // result before they use it.
        sentBy([&window] {
            window = dynamic_cast<EventActionMainWin*>(
                Global::openSubUI("evt_CommonFrame.ccbi", "EventCommonFrameLayer", EventActionMainWinLoader::loader(),
                                  director()->getRunningScene()));
        });
        return window;
    }
    static std::vector<EventActionMenuCell*> cells(EventActionMainWin* w) {
        return childrenOf<EventActionMenuCell>(w->getItemArea()->getContainer());
    }
    // Finds the one cell whose button is disabled and checks on the way that each highlight agrees
    // with its button. With no such cell, or with several, the result is null, so comparing it
    // with a cell also proves that no other is selected.
    static EventActionMenuCell* selected(EventActionMainWin* w) {
        EventActionMenuCell* found = nullptr;
        int count = 0;
        for (EventActionMenuCell* c : cells(w))
            if (!c->getButton()->isEnabled()) {
                found = c;
                ++count;
                EXPECT_TRUE(c->getHighlight()->isVisible());
            } else {
                EXPECT_FALSE(c->getHighlight()->isVisible());
            }
        return count == 1 ? found : nullptr;
    }
    // A tap on the cell as the list's buttons give it: touch down, then up inside.
    void tap(EventActionMenuCell* cell) {
        // Both touches are in one action, so a request sent by the release has had its reply
        // handled when tap returns.
        sentBy([cell] {
            cell->on_btn_EventButton(cell->getButton(), engine::kControlEventTouchDown);
            cell->on_btn_EventButton(cell->getButton(), engine::kControlEventTouchUpInside);
        });
    }
};

}  // namespace

TEST_F(EventWindowTest, TheListShowsEveryTitleFromTheTopAndScrollsPastSix) {
    // Six cells fill the view exactly, so 6 and 7 lie on either side of the point where scrolling
    // starts, and 0 is the empty list.
    for (const auto& [count, scrolls] : {std::pair{0, false}, std::pair{6, false}, std::pair{7, true}}) {
        // Each title has number 1, whose page needs no request.
        std::vector<int> numbers(static_cast<std::size_t>(count), 1);
        const std::size_t before = server.requestCount();
        EventActionMainWin* w = open(numbers);
        ASSERT_NE(w, nullptr);
        engine::ScrollView* list = w->getItemArea();
        const float h = list->getViewSize().height / 6;
        const auto shown = cells(w);
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // The y axis points up, so the first title has the highest position: with 7 cells the
            // first is at 6h and the last at 0.
            EXPECT_FLOAT_EQ(shown[i]->getPosition().y, (count - i - 1) * h) << count;
            EXPECT_EQ(shown[i]->getButton()->getTitleForState(engine::kControlStateNormal), "活动1");
        }
        EXPECT_FLOAT_EQ(list->getContentSize().height, count * h);
        // With 7 cells the view is 6h high and the content 7h, so the offset is -h. With none it
        // is the full view height.
        EXPECT_FLOAT_EQ(list->getContentOffset().y, list->getViewSize().height - count * h);  // the top shown
        EXPECT_EQ(list->isTouchEnabled(), scrolls) << count;
        EXPECT_EQ(w->getDownTagLeft()->isVisible(), scrolls) << count;
        if (count == 0) {
            EXPECT_EQ(w->getPage(), nullptr);
            EXPECT_EQ(server.requestCount(), before);  // nothing selected, nothing asked
        } else {
            // Event 1 sends nothing: its page is there while the list is built.
            EXPECT_EQ(selected(w), shown[0]);
            EXPECT_NE(dynamic_cast<EventActionLuxuryReward*>(w->getPage()), nullptr);
        }
        // The window is taken away so that the next count starts from a newly opened one.
        w->removeFromParentAndCleanup(true);
    }
}

TEST_F(EventWindowTest, SelectingAsksForTheEventAndShowsItsPageWhenItArrives) {
    EventActionMainWin* w = open({3, 5, 9, 1});
    ASSERT_NE(w, nullptr);
    // Opening the window already selects the first title, so one request has gone out before any
    // tap.
    EXPECT_EQ(server.requestsNamed("getActivityInfo").size(), 1u);
    auto* star = dynamic_cast<EventActionStar*>(w->getPage());
    ASSERT_NE(star, nullptr);
    // The cached title had no closing day, so this period can only have come with the reply.
    EXPECT_EQ(star->getEventInfo()->period, "11月10日至11月20日");
    const auto list = cells(w);
    ASSERT_EQ(list.size(), 4u);

    // A drag of the list between press and release selects nothing.
    sentBy([&] {
        list[1]->on_btn_EventButton(list[1]->getButton(), engine::kControlEventTouchDown);
        // The list moves by 9 scaled units, one more than a press may drift and still count as a
        // tap.
        w->getItemArea()->setContentOffset(
            engine::Point(0, w->getItemArea()->getContentOffset().y + 9 * Global::hScale));
        list[1]->on_btn_EventButton(list[1]->getButton(), engine::kControlEventTouchUpInside);
    });
    EXPECT_EQ(selected(w), list[0]);
    EXPECT_EQ(server.requestsNamed("getActivityInfo").size(), 1u);

    // The super collect page is higher than the page area: shown from its top, the mark on until its end.
    tap(list[1]);
    EXPECT_EQ(selected(w), list[1]);
    auto* collect = dynamic_cast<EventActionSuperCollect*>(w->getPage());
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(childrenOf<EventPage>(w->getContentArea()->getContainer()).size(), 1u);  // the star page went
    engine::ScrollView* area = w->getContentArea();
    const float height = collect->pageHeight();
    // The checks below mean something only if the page is higher than the area, so the test stops
    // here if it isn't.
    ASSERT_GT(height, area->getViewSize().height);
    EXPECT_FLOAT_EQ(area->getContentSize().height, height);
    // The offset is negative by the part that doesn't fit, which puts the top of the page at the
    // top of the area.
    EXPECT_FLOAT_EQ(area->getContentOffset().y, area->getViewSize().height - height);
    EXPECT_TRUE(area->isTouchEnabled());
    // The mark is read after a frame has run, both here and after the scroll, so it reflects the
    // offset just set.
    step(1.0f / 60);
    EXPECT_TRUE(w->getDownTagRight()->isVisible());
    // At offset 0 the bottom of the page is in view and nothing is left to scroll to.
    area->setContentOffset(engine::Point(0, 0));
    step(1.0f / 60);
    EXPECT_FALSE(w->getDownTagRight()->isVisible());

    // A number without a page empties the area; a refused request leaves the page shown.
    tap(list[2]);
    EXPECT_EQ(w->getPage(), nullptr);
    EXPECT_FLOAT_EQ(area->getContentSize().height, 0);
    EXPECT_FALSE(area->isTouchEnabled());
    EXPECT_FALSE(w->getDownTagRight()->isVisible());
    // Event 1 puts a page back into the emptied area, so the refused request below has something
    // to leave in place.
    tap(list[3]);
    ASSERT_NE(dynamic_cast<EventActionLuxuryReward*>(w->getPage()), nullptr);
    // The next request for the event is answered with a refusal.
    server.script("getActivityInfo", R"({"ret":6})");
    tap(list[0]);
    // The selection moves with the tap and doesn't wait for the reply. After a refusal the marked
    // cell and the page shown therefore belong to different events.
    EXPECT_EQ(selected(w), list[0]);
    EXPECT_NE(dynamic_cast<EventActionLuxuryReward*>(w->getPage()), nullptr);
}

TEST_F(EventWindowTest, AListDraggedMoreThanEightUnitsSelectsNothing) {
    EventActionMainWin* w = open({1, 1});
    ASSERT_NE(w, nullptr);
    const auto list = cells(w);
    ASSERT_EQ(list.size(), 2u);
    const struct {
        float drag;
        EventActionMenuCell* selects;
    } cases[] = {{9, list[0]}, {8, list[1]}};
    for (const auto& c : cases) {
        list[1]->on_btn_EventButton(list[1]->getButton(), engine::kControlEventTouchDown);
        engine::ScrollView* area = w->getItemArea();
        // The drag is added to the offset the list has now, since it is measured from the touch
        // down and not from the top. Two cells are too few for the list to scroll by touch, so the
        // content is moved directly.
        area->setContentOffset(engine::Point(0, area->getContentOffset().y + c.drag * Global::hScale));
        list[1]->on_btn_EventButton(list[1]->getButton(), engine::kControlEventTouchUpInside);
        EXPECT_EQ(selected(w), c.selects) << c.drag;
    }
}

TEST_F(EventWindowTest, EachEventNumberReadsItsOwnPage) {
    EventActionMainWin* w = open({1});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Help::s_iIndex, 11);
    // A page given no record (a reply that held none) is still read, and shows the title's texts.
    using Check = bool (*)(EventPage*);
    // Lambdas that capture nothing convert to plain function pointers, which lets the table hold
    // one check for each number. Numbers 0 to 8 each have a page class of their own, and 9 stands
    // for a number without one.
    const struct {
        int number;
        Check is;
    } pages[] = {
        {0, [](EventPage* p) { return dynamic_cast<EventActionHeartReward*>(p) != nullptr; }},
        {1, [](EventPage* p) { return dynamic_cast<EventActionLuxuryReward*>(p) != nullptr; }},
        {2, [](EventPage* p) { return dynamic_cast<EventActionCarnival*>(p) != nullptr; }},
        {3, [](EventPage* p) { return dynamic_cast<EventActionStar*>(p) != nullptr; }},
        {4, [](EventPage* p) { return dynamic_cast<EventActionSuperBag*>(p) != nullptr; }},
        {5, [](EventPage* p) { return dynamic_cast<EventActionSuperCollect*>(p) != nullptr; }},
        {6, [](EventPage* p) { return dynamic_cast<EventActionTheThanksFromTovi*>(p) != nullptr; }},
        {7, [](EventPage* p) { return dynamic_cast<EventContentHighInviteLayer*>(p) != nullptr; }},
        {8, [](EventPage* p) { return dynamic_cast<EventContentReturnToGame*>(p) != nullptr; }},
        {9, [](EventPage* p) { return p == nullptr; }},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.number);
        // The test keeps its own reference, so the title stays valid for the comparison with the
        // page's record below.
        engine::RefPtr<EventTitle> title(EventTitle::create());
        title->countValue = page.number;
        title->period = "永久";
        title->describe = "说明";
        // Posting the notice with a title skips the cell and its request, so each number reaches
        // the window's page choice directly.
        engine::NotificationCenter::getInstance()->postNotification("stc_event_select_event_callback", title.get());
        EventPage* shown = w->getPage();
        EXPECT_TRUE(page.is(shown));
        // The page of the previous number has to go before the next is added. For number 9 nothing
        // remains.
        EXPECT_LE(childrenOf<EventPage>(w->getContentArea()->getContainer()).size(), 1u);
        if (shown) {
            // The page holds the very title that was posted and not a copy of it.
            EXPECT_EQ(shown->getEventInfo(), title.get());
            ASSERT_NE(shown->getTimeLabel(), nullptr);
            EXPECT_EQ(shown->getTimeLabel()->getString(), "永久");
            ASSERT_NE(shown->getIntroduceLabel(), nullptr);
            EXPECT_EQ(shown->getIntroduceLabel()->getString(), "说明");
        }
    }
}

// The event requests against the test game server: each event's details made into its record, the claims' wire fields, what each reply changes and shows.
#include <gtest/gtest.h>

#include <string>

#include "data/BuildConfig.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/StarCardConfig.h"
#include "engine/ui/Control.h"
#include "events/Active.h"
#include "events/ActivityTextReward.h"
#include "events/ContentHighInvite.h"
#include "events/ContentRecommendMe.h"
#include "events/EventLogic.h"
#include "events/EventTitle.h"
#include "events/OldPlayerReturn.h"
#include "events/StarGiftInfo.h"
#include "events/SuperCollectInfo.h"
#include "events/SuperGiftInfo.h"
#include "events/TakenPacks.h"
#include "events/ThanksFromToViInfo.h"
#include "shell/hub/Global.h"
#include "support/PlayerSession.h"

namespace {

// Drives EventLogic's requests against a scripted server and checks three results: the fields
// sent, the change in the player's state, and the notifications or boxes that follow. Detail
// requests end in a posted EventTitle whose info holds the event's record, which the helpers read
// back from the kept notifications. Claim requests end in a box and, when accepted, in credited
// items, spent items or a longer list of taken packs. The log of kept notifications grows until a
// test clears it, so counts and last-page lookups depend on when that was done.
class EventRequestsTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        // Each notification that a test looks up with keptNamed is named here, including those
        // whose absence is asserted.
        keep({"stc_event_select_event_callback", "UPDATE_ACTIVE_UI", "ACTIVE2_CHANGE_INTEGRAL",
              "event_superbag_refresh", "event_HighInvite_updata", "GET_ACTIVE", "CREATE_CARNIVAL"});
    }
    static EventLogic* events() { return EventLogic::create(); }
    static Player& own() { return Global::instance()->ownPlayer; }

    // The page the last "stc_event_select_event_callback" carried, or null.
    EventTitle* lastPage() const {
        // Takes the newest of the kept pages; a payload that is not an EventTitle also comes back
        // as null.
        auto pages = keptNamed("stc_event_select_event_callback");
        return pages.empty() ? nullptr : dynamic_cast<EventTitle*>(pages.back().object.get());
    }
    // Asks for an event's details and answers with the reply (or the bundled one for an empty reply).
    EventTitle* detailsOf(int number, const char* reply = nullptr) {
        // The reply is scripted before the call, and the log is cleared so that a page from an
        // earlier request cannot pass for this one. Exactly one request must go out. The result is
        // a raw pointer, so callers finish with one page before asking for the next.
        if (reply) server.script("getActivityInfo", reply);
        kept.clear();
        EXPECT_EQ(sentBy([number] { events()->takeEventInfo(number); }), 1u) << number;
        return lastPage();
    }
    // The text of the open box, answered.
    static std::string takeBox() {
        MsgBoxWin* box = lastBox();
        // The text is copied before the click, because answering may dismiss the box. With no box
        // open the click is skipped and boxText supplies the "<no box>" text that the claims test
        // compares with.
        const std::string text = boxText(box);
        if (box) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        return text;
    }
    static int owned(const char* code) {
        // An item the player has no entry for counts as 0, so amounts can be compared before and
        // after a claim without a separate null check.
        const ItemObj* item = PlayerLogic::create()->getItemByCode(code);
        return item ? item->num : 0;
    }
    static ItemObj* holdItem(const char* code, int num) {
        ItemObj* item = ItemObj::createForCode(code, 0);
        item->num = num;
        PlayerLogic::create()->putItem(item);
        return item;
    }
    // Gives null when the page is missing, its info is not an Array, the index is past the end, or
    // the entry has another type. Callers that dereference the result assert the count first.
    template <class T>
    static T* at(const EventTitle* page, unsigned i) {
        auto* list = page ? dynamic_cast<engine::Array*>(page->info.get()) : nullptr;
        return list && i < list->count() ? dynamic_cast<T*>(list->objectAtIndex(i)) : nullptr;
    }
    static unsigned countOf(const EventTitle* page) {
        // A missing page, a record that is not an Array and an empty Array all count as 0.
        auto* list = page ? dynamic_cast<engine::Array*>(page->info.get()) : nullptr;
        return list ? list->count() : 0;
    }
};

}  // namespace

TEST_F(EventRequestsTest, EachEventsDetailsBecomeItsRecord) {
    // The bundled replies of "getActivityInfo" by "code".
    EventTitle* page = detailsOf(3);
    // The event number travels as a string under "code", not as a JSON number.
    EXPECT_EQ(server.requestsNamed("getActivityInfo").back().params(), nlohmann::json::parse(R"({"code":"3"})"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->countValue, 3);
    EXPECT_EQ(page->period, "11月10日至11月20日");
    EXPECT_EQ(page->describe, "同时拥有两位明星的星卡即可领取礼物");
    auto* star = dynamic_cast<StarGiftInfo*>(page->info.get());
    ASSERT_NE(star, nullptr);
    ASSERT_TRUE(star->card1 && star->card2);
    // The card row is found by a key that ends in the rank: rank 1 gives star01_0_1 here, and the
    // rank 3 card below gives star03_0_3.
    EXPECT_EQ(star->card1->config, ConfigLogic::create()->getStarCardConfigByCode("star01_0_1"));
    EXPECT_EQ(star->card2->config, ConfigLogic::create()->getStarCardConfigByCode("star02_0_1"));
    EXPECT_EQ(star->card1->rank, 1);
    EXPECT_TRUE(star->isExist1);
    EXPECT_FALSE(star->isExist2);
    EXPECT_EQ(star->status, 1);
    EXPECT_EQ(star->id, 301);
    ASSERT_EQ(star->reward.size(), 1u);
    EXPECT_EQ(star->reward[0]->picture, "sk_item11");
    EXPECT_EQ(star->reward[0]->name, "体力药水");
    EXPECT_EQ(star->reward[0]->num, 3);
    // A finished request must leave no wait window behind.
    EXPECT_EQ(Global::instance()->waitWindow.get(), nullptr);

    // The super bag: the type-8 entry is the card (rank 3 here), the others are lines; status 0 reads 1
    // for a VIP player only.
    const char* bag = R"({"ret":0,"p":{"activity":{"openTimeStr":"1日","describe":"包"},"eventList":[
        {"id":"41","status":"0","num":"88","reward":"[{\"type\":\"6\",\"num\":\"500\"},{\"type\":\"8\",\"code\":\"star03\",\"rank\":\"3\",\"num\":\"1\"},{\"type\":\"9\",\"num\":\"2\"},{\"type\":\"3\",\"code\":\"ch03\",\"num\":\"4\"}]"}]}})";
    // Both rounds use the same reply, so only the player's vip value can explain the different
    // status. It is set before the request because the status is decided while the reply is
    // handled.
    for (const auto& [vip, status] : {std::pair{2, 1}, std::pair{0, 0}}) {
        own().vip = vip;
        page = detailsOf(4, bag);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->period, "永久");
        auto* super = dynamic_cast<SuperGiftInfo*>(page->info.get());
        ASSERT_NE(super, nullptr) << vip;
        EXPECT_EQ(super->status, status) << vip;
        EXPECT_EQ(super->num, 88);
        EXPECT_EQ(super->flag, 0);
        ASSERT_TRUE(super->card);
        EXPECT_EQ(super->card->rank, 3);
        EXPECT_EQ(super->card->config, ConfigLogic::create()->getStarCardConfigByCode("star03_0_3"));
        // Coins, then a line of an unknown kind and a decoration, which only the return page pictures.
        ASSERT_EQ(super->reward.size(), 3u);
        EXPECT_EQ(super->reward[0]->picture, "sk_coins");
        EXPECT_EQ(super->reward[0]->name, "钞票");
        EXPECT_EQ(super->reward[0]->num, 500);
        EXPECT_EQ(super->reward[1]->picture, "");
        EXPECT_EQ(super->reward[1]->name, "");
        EXPECT_EQ(super->reward[1]->num, 2);
        EXPECT_EQ(super->reward[2]->picture, "");
        EXPECT_EQ(super->reward[2]->name, "");
        EXPECT_EQ(super->reward[2]->num, 4);
    }
    // A status the server set stays as read.
    own().vip = 2;
    page = detailsOf(4, R"({"ret":0,"p":{"eventList":[{"status":"2"}]}})");
    // The player is a VIP here, so this shows that the change to 1 applies to status 0 and leaves
    // 2 alone.
    EXPECT_EQ(dynamic_cast<SuperGiftInfo*>(page->info.get())->status, 2);
    // An entry with no reward text still makes a record, just without a card. A reward text that
    // cannot be read leaves the page without any record, as the next test shows.
    EXPECT_EQ(dynamic_cast<SuperGiftInfo*>(page->info.get())->card.get(), nullptr);

    // Super collect: one record per entry with the reward text.
    page = detailsOf(5);
    ASSERT_EQ(countOf(page), 3u);
    EXPECT_EQ(page->period, "永久");  // no close time
    SuperCollectInfo* first = at<SuperCollectInfo>(page, 0);
    // Each part is written as name, x, amount and a space, so the trailing space belongs to the
    // expected text. With two rewards, as in the next entry, the parts follow one another after a
    // single prefix.
    EXPECT_EQ(first->reward, "可领取 钞票x500 ");
    EXPECT_EQ(first->describe, "卖出酒水");
    EXPECT_EQ(first->currNum, 5);
    EXPECT_EQ(first->num, 5);
    EXPECT_EQ(first->status, 1);
    EXPECT_EQ(first->id, 501);
    EXPECT_EQ(at<SuperCollectInfo>(page, 1)->reward, "可领取 体力药水x1 金币x5 ");
    EXPECT_EQ(at<SuperCollectInfo>(page, 1)->currNum, 2);
    EXPECT_EQ(at<SuperCollectInfo>(page, 2)->status, 2);

    page = detailsOf(6);
    ASSERT_EQ(countOf(page), 2u);
    EXPECT_EQ(at<ThanksFromToViInfo>(page, 0)->reward, "可领取 钞票x1000 ");
    EXPECT_EQ(at<ThanksFromToViInfo>(page, 1)->reward, "可领取 喇叭x1 ");
    EXPECT_EQ(at<ThanksFromToViInfo>(page, 1)->id, 602);
    EXPECT_EQ(at<ThanksFromToViInfo>(page, 1)->status, 0);

    // Invitations: status 0 is stored as 2, anything else as 1.
    page = detailsOf(7);
    ASSERT_EQ(countOf(page), 3u);
    const int invited[] = {2, 1, 1};
    for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(at<ContentHighInvite>(page, i)->status, invited[i]) << i;
    EXPECT_EQ(at<ContentHighInvite>(page, 1)->describe, "邀请3位好友");
    EXPECT_EQ(at<ContentHighInvite>(page, 2)->id, 703);

    // Return to game: gold and a decoration line.
    page = detailsOf(8);
    auto* back = dynamic_cast<OldPlayerReturn*>(page->info.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->id, 801);
    EXPECT_EQ(back->status, 1);
    EXPECT_EQ(back->text, "");
    ASSERT_EQ(back->reward.size(), 2u);
    EXPECT_EQ(back->reward[0]->picture, "sk_cash");
    EXPECT_EQ(back->reward[0]->name, "金币");
    EXPECT_EQ(back->reward[0]->num, 20);
    // A type 3 line takes its picture from the building row and its name from the language row of
    // the same code. The super bag above leaves both blank for the same ch03, so the two pages do
    // not share this lookup.
    EXPECT_EQ(back->reward[1]->picture, ConfigLogic::create()->getBuildConfigByCode("ch03")->icon);
    EXPECT_EQ(back->reward[1]->name, ConfigLogic::create()->getLangByCode("ch03")->name);

    // Recommend: the promoter codes of the load reply and the rewards as text.
    own().spreader = "SP77";
    own().bindSpreader = "SP01";
    // The player's codes are set before the request because the record copies them when it is made
    // from the reply.
    page = detailsOf(9);
    auto* recommend = dynamic_cast<ContentRecommendMe*>(page->info.get());
    ASSERT_NE(recommend, nullptr);
    EXPECT_EQ(recommend->spreader, "SP77");
    EXPECT_EQ(recommend->bindSpreader, "SP01");
    EXPECT_EQ(recommend->bindPlayerCount, 2);
    EXPECT_FALSE(recommend->flag);
    ASSERT_EQ(recommend->list.size(), 2u);
    EXPECT_EQ(recommend->list[0]->reward, "可领取 钞票x800 ");
    EXPECT_EQ(recommend->list[0]->describe, "推荐1人");
    EXPECT_EQ(recommend->list[1]->status, 1);  // no status: open
    EXPECT_EQ(recommend->list[1]->id, 902);
}

// A reply that is accepted but cannot be turned into a record still posts its page, with the event
// number set and info null, and opens no box. Listeners therefore have to cope with a null info.
TEST_F(EventRequestsTest, AnEventWithoutItsPartsIsPostedWithoutARecord) {
    // The rows break one part at a time. Event 3 needs two codes that both lead to a card. An
    // unknown item, drink or decoration code in a reward drops the whole record, not just its
    // line, whereas the unknown type 9 in the super bag test only leaves a blank line.
    const struct {
        int number;
        const char* p;
    } cases[] = {
        {3, R"({"eventList":[]})"},
        {3, R"({"activity":{"describe":"d"}})"},
        {3, R"({"eventList":[{"num":"[\"star01\"]"}]})"},             // one code
        {3, R"({"eventList":[{"num":"star01"}]})"},                   // no list of codes
        {3, R"({"eventList":[{"num":"[\"star01\",\"nobody\"]"}]})"},  // no card row
        {3,
         R"({"eventList":[{"num":"[\"star01\",\"star02\"]","reward":"[{\"type\":\"2\",\"code\":\"zz\",\"num\":\"1\"}]"}]})"},
        {4, R"({"eventList":["not an entry"]})"},
        {4, R"({"eventList":[{"reward":"[{\"type\":\"8\",\"code\":\"star01\",\"rank\":\"9\"}]"}]})"},
        {4, R"({"eventList":[{"reward":"[{\"type\":\"1\",\"code\":\"nodrink\",\"num\":\"1\"}]"}]})"},
        {4, R"({"eventList":[{"reward":"[{"}]})"},  // a garbled list
        {5, R"({"eventList":[{"reward":"[{\"type\":\"2\",\"code\":\"zz\",\"num\":\"1\"}]"}]})"},
        {6, R"({"eventList":"none"})"},
        {8, R"({"eventList":[{"reward":"[{\"type\":\"3\",\"code\":\"zz99\",\"num\":\"1\"}]"}]})"},
        {9, R"({"eventList":[{"reward":"[{\"type\":\"2\",\"code\":\"zz\",\"num\":\"1\"}]"}]})"},
    };
    for (const auto& c : cases) {
        // Each row holds only the value of "p"; the accepted ret is wrapped around it here.
        const std::string reply = std::string(R"({"ret":0,"p":)") + c.p + "}";
        EventTitle* page = detailsOf(c.number, reply.c_str());
        ASSERT_NE(page, nullptr) << c.p;
        EXPECT_EQ(page->countValue, c.number) << c.p;
        EXPECT_EQ(page->info.get(), nullptr) << c.p;
        EXPECT_EQ(lastBox(), nullptr) << c.p;
    }
    // Empty lists are whole records of no entries.
    EXPECT_EQ(countOf(detailsOf(7, R"({"ret":0,"p":{"eventList":[]}})")), 0u);
    // Event 9 wraps its list in a record of its own, so an empty list must still give a non-null
    // ContentRecommendMe.
    EXPECT_NE(dynamic_cast<ContentRecommendMe*>(detailsOf(9, R"({"ret":0,"p":{"eventList":[]}})")->info.get()),
              nullptr);
}

// A non-zero ret stops the request before any page is posted, and the user sees a box instead.
// Code 420 has its own text, other numbers are shown inside the general system error, and a ret
// that is not a number is reported as 9001.
TEST_F(EventRequestsTest, RefusedDetailsPostNothing) {
    const struct {
        const char* reply;
        const char* box;
    } cases[] = {
        {R"({"ret":420})", "今天已经签到，不能重复签到！"},
        {R"({"ret":7})", "系统错误(错误码7)"},
        {R"({"ret":"E1"})", "系统错误(错误码9001)"},
    };
    for (const auto& c : cases) {
        // The returned page is ignored because none is expected, but the helper still checks that
        // one request went out.
        detailsOf(3, c.reply);
        EXPECT_TRUE(keptNamed("stc_event_select_event_callback").empty()) << c.reply;
        // Reading the box also answers it, so the next row starts without a box left over from
        // this one.
        EXPECT_EQ(takeBox(), c.box) << c.reply;
        EXPECT_EQ(Global::instance()->waitWindow.get(), nullptr);
    }
    // Event 2 asks through getEvent7 rather than getActivityInfo, so it is scripted directly and
    // detailsOf is not used.
    server.script("getEvent7", R"({"ret":3})");
    EXPECT_EQ(sentBy([] { events()->takeEventInfo(2); }), 1u);
    EXPECT_TRUE(keptNamed("stc_event_select_event_callback").empty());
    EXPECT_EQ(takeBox(), "系统错误(错误码3)");
}

TEST_F(EventRequestsTest, PagesWithoutARequestCopyOnlyTitlesTheListHolds) {
    // The bundled load gives two titles: positions 0 and 1, none at 2.
    ASSERT_EQ(events()->getEventTitles()->count(), 2u);
    // The event number serves as the position in the title list, so event 1 copies the second
    // title.
    events()->takeEventInfo(1);
    ASSERT_NE(lastPage(), nullptr);
    EXPECT_EQ(lastPage()->countValue, 1);
    EXPECT_EQ(lastPage()->describe, "接待明星得星光");
    EXPECT_EQ(lastPage()->period, "永久");
    EXPECT_EQ(lastPage()->info.get(), nullptr);

    kept.clear();
    EXPECT_EQ(sentBy([] { events()->takeEventInfo(2); }), 1u);
    EXPECT_EQ(server.requestsNamed("getEvent7").back().field("json"), "");
    ASSERT_NE(lastPage(), nullptr);
    // With only two titles, position 2 has nothing to copy: the texts stay empty, but the page
    // still carries its own number.
    EXPECT_EQ(lastPage()->countValue, 2);
    EXPECT_EQ(lastPage()->describe, "");
    EXPECT_EQ(lastPage()->period, "");
    auto* states = dynamic_cast<engine::Dictionary*>(lastPage()->info.get());
    ASSERT_NE(states, nullptr);
    EXPECT_EQ(stringOf(states->objectForKey("1")), "2");
    // The activity window's carnival tab hears the states themselves.
    ASSERT_EQ(keptNamed("CREATE_CARNIVAL").size(), 1u);
    // The pointers are compared because both notifications must carry the same table, not equal
    // copies.
    EXPECT_EQ(keptNamed("CREATE_CARNIVAL")[0].object.get(), states);
    // A reply without "p" gives the page an empty state table.
    server.script("getEvent7", R"({"ret":0})");
    // The log still holds the page from the first reply; lastPage reads the newest one, which
    // belongs to this request.
    EXPECT_EQ(sentBy([] { events()->takeEventInfo(2); }), 1u);
    ASSERT_NE(dynamic_cast<engine::Dictionary*>(lastPage()->info.get()), nullptr);

    // The degrees: the page and the record on their own.
    kept.clear();
    EXPECT_EQ(sentBy([] { events()->takeEventInfo(0); }), 1u);
    ASSERT_NE(lastPage(), nullptr);
    EXPECT_EQ(lastPage()->describe, "登录送好礼");
    auto* active = dynamic_cast<Active*>(lastPage()->info.get());
    ASSERT_NE(active, nullptr);
    // A negative counter in the reply is kept as it is and not raised to 0.
    EXPECT_EQ(active->k7, -1);
    ASSERT_EQ(keptNamed("GET_ACTIVE").size(), 1u);
    // As with the carnival states, the page and the separate notification share one record.
    EXPECT_EQ(keptNamed("GET_ACTIVE")[0].object.get(), active);

    // Numbers of no event send nothing.
    kept.clear();
    // These numbers lie on both sides of the events used here, 0 to 9, with 10 as the first one
    // past the end.
    for (int number : {-1, 10, 12}) EXPECT_EQ(sentBy([number] { events()->takeEventInfo(number); }), 0u);
    EXPECT_TRUE(kept.empty());
}

TEST_F(EventRequestsTest, TakenPackTextsGrowByOneWriter) {
    std::string list;
    // Adding to an empty text writes the opening comma too, so the number is enclosed from the
    // start.
    TakenPacks::add(list, 5);
    EXPECT_EQ(list, ",5,");
    TakenPacks::add(list, 7);
    EXPECT_EQ(list, ",5,7,");
    EXPECT_TRUE(TakenPacks::contains(list, 5));
    // Numbers match only as whole entries between commas. In ",5,7," the digits 5 and 7 do not
    // make 57, and ",57," does not hold 5.
    EXPECT_FALSE(TakenPacks::contains(list, 57));
    EXPECT_FALSE(TakenPacks::contains(",57,", 5));
    // A lone comma is the other form of an empty list, and the one the player's event8 has after
    // loading. Adding to it must not double the comma.
    std::string bare = ",";
    TakenPacks::add(bare, 3);
    EXPECT_EQ(bare, ",3,");
    std::string cut = ",3";  // a list from outside without its closing comma keeps 3
    TakenPacks::add(cut, 5);
    EXPECT_EQ(cut, ",3,5,");
    EXPECT_TRUE(TakenPacks::contains(cut, 3));

    // The bundled load's lists, grown by the accepted claims only.
    EXPECT_EQ(own().event2, ",1,2,");
    EXPECT_EQ(own().event5, ",3,");
    EXPECT_EQ(own().event8, ",");
    EXPECT_FALSE(events()->checkEvent8Take(500));
    // A member pointer names the Player text each claim should grow, so one loop covers all three
    // lists.
    const struct {
        const char* request;
        std::function<void()> claim;
        std::string Player::*list;
        const char* grown;
    } claims[] = {
        {"takeUseCash", [] { events()->takeUseCash(30); }, &Player::event2, ",1,2,30,"},
        {"vipTake", [] { events()->vipTake(5); }, &Player::event5, ",3,5,"},
        {"takeEvent8", [] { events()->takeEvent8(500); }, &Player::event8, ",500,"},
    };
    for (const auto& c : claims) {
        // The list is copied, since a reference would change along with it and hide a wrong
        // addition.
        const std::string before = own().*c.list;
        server.script(c.request, R"({"ret":154})");
        EXPECT_EQ(sentBy(c.claim), 1u);
        // The box for 154 is only dismissed here; its text differs by claim and is checked in the
        // next test.
        takeBox();
        server.script(c.request, R"({"ret":12})");
        EXPECT_EQ(sentBy(c.claim), 1u);
        EXPECT_EQ(takeBox(), "系统错误(错误码12)");
        // Checked after both refusals, the claim's own code 154 and the unlisted 12, so neither
        // may mark the pack as taken.
        EXPECT_EQ(own().*c.list, before) << c.request;
        server.script(c.request, R"({"ret":0,"p":{"coins":"100"}})");
        EXPECT_EQ(sentBy(c.claim), 1u);
        EXPECT_EQ(takeBox(), "获得物品: 钞票 * 100 ") << c.request;
        // The number added is the claim's argument and not anything from the reply: vipTake(5)
        // turns ",3," into ",3,5,".
        EXPECT_EQ(own().*c.list, c.grown) << c.request;
    }
    EXPECT_TRUE(events()->checkEvent8Take(500));
    // 50 is the beginning of 500, so a plain text search would wrongly find it.
    EXPECT_FALSE(events()->checkEvent8Take(50));
}

// Covers the refused side of every claim in the table: the field sent, the box shown, and the
// refresh that some claims post even when refused. Claims with two known codes have a row for
// each.
TEST_F(EventRequestsTest, ClaimsSendTheirNumberAndJudgeOnlyTheirCodes) {
    const struct {
        const char* request;
        std::function<void()> send;
        const char* field;
        const char* sent;
        int code;
        const char* text;
        const char* refresh;  // posted on every path, or null
    } cases[] = {
        {"takeUseCash", [] { events()->takeUseCash(30); }, "num", "30", 154, "领取条件不满足无法领取奖励", nullptr},
        {"vipTake", [] { events()->vipTake(7); }, "num", "7", 154, "VIP等级不足无法领取奖励", nullptr},
        {"exchangeJf", [] { events()->exchangejf(2); }, "num", "2", 154, "积分不足无法兑换", nullptr},
        {"buyEvent3", [] { events()->buyEvent3(1); }, "num", "1", 154, "活动结束无法购买", nullptr},
        {"takeEvent7", [] { events()->takeEvent7(4); }, "num", "4", 154, "未达到领取条件", nullptr},
        {"takeEvent8", [] { events()->takeEvent8(1000); }, "num", "1000", 154, "未达到领取条件", "UPDATE_ACTIVE_UI"},
        {"takeEvent8", [] { events()->takeEvent8(1000); }, "num", "1000", 157, "活动不在有效期内", "UPDATE_ACTIVE_UI"},
        {"takeEvent9", [] { events()->takeEvent9(3); }, "num", "3", 140, "玫瑰花数量不足！无法兑换",
         "UPDATE_ACTIVE_UI"},
        {"takeEvent9", [] { events()->takeEvent9(3); }, "num", "3", 157, "活动不在有效期内", "UPDATE_ACTIVE_UI"},
        {"takeEvent10", [] { events()->takeEvent10(1); }, "num", "1", 140, "兑换道具不足！无法兑换",
         "UPDATE_ACTIVE_UI"},
        {"takeEvent10", [] { events()->takeEvent10(1); }, "num", "1", 154, "未达到领取条件", "UPDATE_ACTIVE_UI"},
        {"takeBackCash", [] { events()->takeBackCash(); }, "num", "0", 158, "今日已经领取过，请明日再来",
         "UPDATE_ACTIVE_UI"},
        {"takeBackCash", [] { events()->takeBackCash(); }, "num", "0", 154, "未达到领取条件", "UPDATE_ACTIVE_UI"},
        {"getActivityReward", [] { events()->getActivityReward(301); }, "code", "301", 0, nullptr, nullptr},
    };
    // The player holds some of what takeEvent9 and takeEvent10 spend, so a deduction made on a
    // refusal would show in the counts checked at the end.
    holdItem("item20", 2);
    holdItem("friendsgift", 4);
    const int potions = owned("item11");
    const int canTake = own().canTake;
    const int backCash = own().backCash;
    for (const auto& c : cases) {
        // Each row is sent twice, once with its own code and once with 5, which no row lists and
        // which must fall through to the general error text.
        for (const int code : {c.code, 5}) {
            if (!c.text && code == c.code) continue;  // no listed code
            // The refusal deliberately carries an item in "p". If a claim credited its reply
            // before judging ret, the potion count would rise.
            server.script(c.request,
                          R"({"ret":)" + std::to_string(code) + R"(,"p":{"items":[{"code":"item11","num":"1"}]}})");
            // Cleared for each send, so the refresh count below belongs to this one claim.
            kept.clear();
            ASSERT_EQ(sentBy(c.send), 1u) << c.request;
            const auto sent = server.requestsNamed(c.request);
            // Arguments are sent as strings, and takeBackCash, which takes no argument, still
            // sends "0". The whole object is compared, so an extra field would fail too.
            EXPECT_EQ(sent.back().params(), nlohmann::json::object({{c.field, c.sent}})) << c.request;
            // The reward claim names no code: it ends every refusal without a box.
            const std::string box = !c.text ? "<no box>" : code == 5 ? "系统错误(错误码5)" : c.text;
            EXPECT_EQ(takeBox(), box) << c.request;
            EXPECT_EQ(Global::instance()->waitWindow.get(), nullptr) << c.request;
            // The refresh depends on the claim and not on the code: takeEvent8 posts it for 154,
            // 157 and 5 alike, takeUseCash for none.
            EXPECT_EQ(keptNamed("UPDATE_ACTIVE_UI").size(), c.refresh ? 1u : 0u) << c.request << " " << code;
            EXPECT_TRUE(keptNamed("ACTIVE2_CHANGE_INTEGRAL").empty());
            EXPECT_TRUE(keptNamed("event_superbag_refresh").empty());
        }
    }
    // Nothing was credited, taken or changed.
    EXPECT_EQ(owned("item11"), potions);
    EXPECT_EQ(PlayerLogic::create()->getItemByCode("item20")->num, 2);
    EXPECT_EQ(PlayerLogic::create()->getItemByCode("friendsgift")->num, 4);
    EXPECT_EQ(own().canTake, canTake);
    EXPECT_EQ(own().backCash, backCash);
    EXPECT_EQ(own().event2, ",1,2,");
    EXPECT_EQ(own().event5, ",3,");
    EXPECT_EQ(own().event8, ",");
}

TEST_F(EventRequestsTest, AcceptedClaimsCreditAndTakeWhatTheyCost) {
    // Counted before any claim, because the loaded player may already own some potions.
    const int potions = owned("item11");
    // Roses: three asked of two owned leave none; friend gifts: ten asked of four leave none.
    holdItem("item20", 2);
    holdItem("friendsgift", 4);
    server.script("takeEvent9", R"({"ret":0,"p":{"items":[{"code":"item11","num":"2"}]}})");
    ASSERT_EQ(sentBy([] { events()->takeEvent9(3); }), 1u);
    EXPECT_EQ(takeBox(), "获得物品: 体力药水 * 2 ");
    // The number passed to takeEvent9 is the count of roses spent. 2 - 3 would be -1, and the
    // count stops at 0 instead.
    EXPECT_EQ(PlayerLogic::create()->getItemByCode("item20")->num, 0);
    EXPECT_EQ(keptNamed("UPDATE_ACTIVE_UI").size(), 1u);
    ASSERT_EQ(sentBy([] { events()->takeEvent10(2); }), 1u);
    EXPECT_EQ(PlayerLogic::create()->getItemByCode("friendsgift")->num, 0);
    holdItem("friendsgift", 13);
    ASSERT_EQ(sentBy([] { events()->takeEvent10(2); }), 1u);
    // For takeEvent10 the argument is not the amount spent: option 2 costs ten gifts, so 13 leaves
    // 3 and the earlier 4 stopped at 0.
    EXPECT_EQ(PlayerLogic::create()->getItemByCode("friendsgift")->num, 3);
    // The log has not been cleared since the first claim, so this adds up one takeEvent9 and two
    // takeEvent10.
    EXPECT_EQ(keptNamed("UPDATE_ACTIVE_UI").size(), 3u);
    // Only the takeEvent9 reply brought potions; the two takeEvent10 claims added none.
    EXPECT_EQ(owned("item11"), potions + 2);

    // An exchange tells the points panel.
    ASSERT_EQ(sentBy([] { events()->exchangejf(1); }), 1u);
    EXPECT_EQ(keptNamed("ACTIVE2_CHANGE_INTEGRAL").size(), 1u);

    // The cash-back: the amount left as a number, never as text from outside.
    const struct {
        // The second reply holds format marks where a number belongs. It must be read as 0 and
        // must not reach the box text, which is built from the amounts.
        const char* reply;
        int left;
        const char* box;
    } backs[] = {
        {R"({"ret":0,"p":"600"})", 600, "成功领取200个金币,还剩余600个金币未领取"},
        {R"({"ret":0,"p":"%s%n"})", 0, "成功领取200个金币,还剩余0个金币未领取"},
    };
    for (const auto& b : backs) {
        server.script("takeBackCash", b.reply);
        kept.clear();
        ASSERT_EQ(sentBy([] { events()->takeBackCash(); }), 1u);
        EXPECT_EQ(server.requestsNamed("takeBackCash").back().params(), nlohmann::json::parse(R"({"num":"0"})"));
        EXPECT_EQ(takeBox(), b.box);
        // Both the take state and the remaining amount change on acceptance; the remainder comes
        // from "p", so 600 stays 600 and the unreadable text leaves 0.
        EXPECT_EQ(own().canTake, 2);
        EXPECT_EQ(own().backCash, b.left);
        EXPECT_EQ(keptNamed("UPDATE_ACTIVE_UI").size(), 1u);
    }

    // An activity reward: an invitation reward gives its card and the new states; any other one credits.
    server.script(
        "getActivityReward",
        R"({"ret":0,"p":{"cv":"7","statusArr":["0","1","2"],"newStarCard":{"code":"star05","level":"0","hire":"0","rank":"1"}}})");
    ASSERT_EQ(sentBy([] { events()->getActivityReward(702); }), 1u);
    auto invites = keptNamed("event_HighInvite_updata");
    ASSERT_EQ(invites.size(), 1u);
    auto* states = dynamic_cast<engine::Array*>(invites[0].object.get());
    ASSERT_NE(states, nullptr);
    ASSERT_EQ(states->count(), 3u);
    // The status texts "0", "1" and "2" go through the same mapping as event 7's details page: 0
    // becomes 2, and both others become 1.
    const int expected[] = {2, 1, 1};
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<ContentHighInvite*>(states->objectAtIndex(i))->status, expected[i]) << i;
    // The invitation reward updates its own page only and must not refresh the super bag as well.
    EXPECT_TRUE(keptNamed("event_superbag_refresh").empty());
    while (lastBox()) takeBox();
    server.script("getActivityReward", R"({"ret":0,"p":{"coins":"50"}})");
    ASSERT_EQ(sentBy([] { events()->getActivityReward(301); }), 1u);
    // The boxes left from the invitation reward were answered first, so this text can only belong
    // to the coin reward.
    EXPECT_EQ(takeBox(), "获得物品: 钞票 * 50 ");
    // None had been posted up to the invitation check above, so the single one here comes from
    // this claim.
    EXPECT_EQ(keptNamed("event_superbag_refresh").size(), 1u);
}

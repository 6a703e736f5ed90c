// Hiring and firing over the test game server: hire replies by code, cards taken, the buy offer, dismissals and the employee check.
#include <gtest/gtest.h>

#include <string>

#include "data/ItemLogic.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/ui/Control.h"
#include "net/ReplyValues.h"
#include "shell/hub/Global.h"
#include "social/Neighbor.h"
#include "support/PlayerSession.h"

namespace {

// Drives PlayerLogic, ItemLogic and PingLogic against a scripted server and checks the places
// where a hire or dismissal shows: the post in Global's employeeTable, the friend's Neighbor
// record and the count of the card spent. A typical step scripts the reply, makes the call inside
// exchange, then compares the request parameters, the message box and the stored state. Logic
// objects and Global are shared within a test, so posts, cards and boxes left by one step are
// still there for the next, and the order of steps matters.
class PlayerStaffTest : public PlayerSessionTest {
protected:
    // A failed login is a fatal assertion here, so gtest skips the test body instead of running it
    // without a loaded club.
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        keep({"hire_select_callback"});
        // A fixed clock makes the end times below comparable: 1700043200 is already past, while
        // 1700086400 is still 36400 seconds ahead.
        Global::instance()->serverTime = 1700050000;
    }

    // The helpers call this afresh each time and rely on reaching the same object: an item put by
    // own is read back by owned.
    static PlayerLogic* logic() { return PlayerLogic::create(); }
    static void own(const char* code, int num) {
        ItemObj* item = ItemObj::createForCode(code, 10001);
        item->num = num;
        logic()->putItem(item);
    }
    // Tells a code without a record (-1) from one whose cards are used up (0); spending the last
    // card leaves the record in place.
    static int owned(const char* code) {
        const ItemObj* item = logic()->getItemByCode(code);
        return item ? item->num : -1;
    }
    // Replaces whatever entry the job had. The values are stored as texts, the number of the job
    // included, because ReplyValues::text reads a non-text as empty.
    static void setPost(int job, const std::string& id, const std::string& time, const std::string& type) {
        auto* entry = engine::Dictionary::create();
        // Only the first pair spells out its type; the braced ones after it convert to that type.
        for (auto [key, value] : {std::pair<const char*, std::string>{"job", std::to_string(job)},
                                  {"id", id},
                                  {"level", "7"},
                                  {"time", time},
                                  {"type", type}})
            entry->setObject(engine::String::create(value), key);
        Global::instance()->employeeTable->setObject(entry, job);
    }
    // "id@time" of a post, "none" without an entry.
    static std::string post(int job) {
        const auto* entry =
            dynamic_cast<const engine::Dictionary*>(Global::instance()->employeeTable->objectForKey(job));
        // A dismissed post keeps its entry and reads "-1@0", which is how the tests tell it from a
        // job that was never set.
        return entry ? ReplyValues::text(entry, "id") + "@" + ReplyValues::text(entry, "time") : "none";
    }
    // Gives null for an id that is not in the table, and the callers dereference the result at
    // once, so use it only with ids the loaded club contains.
    static Neighbor* friendOf(int id) { return dynamic_cast<Neighbor*>(logic()->friendTable.objectForKey(id)); }
};

}  // namespace

// Runs one hire per reply against the same friend and job. A refusal must leave the post, the
// friend record, the reward time and the kept event as they were.
TEST_F(PlayerStaffTest, HireReplyFillsThePostOnlyOnSuccess) {
    struct Case {
        const char* reply;
        const char* box;  // "" when none
        bool filled;
    };
    // Five codes have their own message and the others fall back to the general one with the code
    // in it. Codes arrive both as numbers and as texts. The rows for 77 and for no code carry the
    // same times as the success, so the times alone must not fill the post. The success row has to
    // stay last, because the rows before it compare with the untouched state.
    const Case cases[] = {
        {R"({"ret":117})", "老板！您晚了一步，该好友已经被其他人雇佣!", false},
        {R"({"ret":140})", "无抢夺卡，无法抢夺好友", false},
        {R"({"ret":149})", "对方还在保护期中请稍后再来", false},
        {R"({"ret":124})", "老板！您的雇佣卡不足", false},
        {R"({"ret":125})", "老板！您的高级雇佣卡不足", false},
        {R"({"ret":"77","p":{"ht":"1700090000","tt":"1700060000"}})", "系统错误(错误码77)", false},
        {R"({"p":{"ht":"1700090000","tt":"1700060000"}})", "系统错误(错误码9001)", false},  // no result code
        {R"({"ret":"0","p":{"ht":"1700090000","tt":"1700060000"}})", "", true},
    };
    const std::string loaded = post(3);
    const std::int64_t hireEndBefore = friendOf(20912)->hiredTime;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        server.script("hire", c.reply);
        ASSERT_TRUE(exchange([] { logic()->hireFriend(20912, 3, 5); }));
        // Numbers travel as texts, and a plain hire sends card 0; the hire by card further down
        // sends 1.
        EXPECT_EQ(server.requestsNamed("hire").back().params(),
                  nlohmann::ordered_json::parse(R"({"friendID":"20912","job":"3","level":"5","card":"0"})"));
        EXPECT_EQ(boxText(lastBox()), *c.box ? c.box : "<no box>");
        // Dismisses the box before the next row; the last row expects none and would otherwise
        // find the one left by its predecessor.
        if (MsgBoxWin* box = lastBox()) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        // On success "ht" becomes the end time in both the post and the friend record, while "tt"
        // goes to the reward time checked below.
        EXPECT_EQ(post(3), c.filled ? "20912@1700090000" : loaded);
        EXPECT_EQ(friendOf(20912)->employerID, c.filled ? 10001 : -1);
        EXPECT_EQ(friendOf(20912)->hiredTime, c.filled ? 1700090000 : hireEndBefore);
        EXPECT_EQ(Global::instance()->ownPlayer.waiterRewardTime == 1700060000, c.filled);
        // Kept events add up over the loop, so the count stays 0 through the seven refusals and
        // reaches 1 on the eighth row.
        EXPECT_EQ(keptNamed("hire_select_callback").size(), c.filled ? 1u : 0u);
    }
}

// Covers three routes in turn: an assistant without a card, an assistant with one, and a friend
// taken by card. The negative ids are the assistants.
TEST_F(PlayerStaffTest, AssistantWithoutItsCardGetsTheBuyOfferAndCardsComeOffOnTheReply) {
    ASSERT_EQ(owned("item14"), -1);
    const std::size_t before = server.requestCount();
    logic()->hireFriend(-3, 2, 99);
    // One frame runs before the count is compared, so a request sent during that frame would be
    // noticed too.
    director()->step(0);
    EXPECT_EQ(server.requestCount(), before);
    MsgBoxWin* offer = lastBox();
    ASSERT_NE(offer, nullptr);
    EXPECT_NE(boxText(offer).find("数量不足,是否立即购买？"), std::string::npos);

    // Starting from two cards shows that exactly one is taken: item36 goes from 2 to 1. The single
    // item17 is for the hire by card below.
    own("item36", 2);
    own("item17", 1);
    const std::string ok = R"({"ret":"0","p":{"ht":"1700090000","tt":"1700060000"}})";
    server.script("hire", ok);
    ASSERT_TRUE(exchange([] { logic()->hireFriend(-4, 1, 99); }));
    // The call passed 99, but for an assistant the request carries the player's own level instead
    // of the argument.
    const int level = Global::instance()->ownPlayer.res.level;
    EXPECT_EQ(server.requestsNamed("hire").back().params()["level"], std::to_string(level));
    EXPECT_EQ(owned("item36"), 1);
    EXPECT_EQ(post(1), "-4@1700090000");

    server.script("hire", ok);
    auto* byCard = engine::Dictionary::create();
    for (auto [key, value] : {std::pair{"friendID", "20912"}, {"job", "5"}, {"level", "5"}})
        byCard->setObject(engine::String::create(value), key);
    ASSERT_TRUE(exchange([byCard] { logic()->hireFriendByCard(byCard); }));
    EXPECT_EQ(server.requestsNamed("hire").back().params()["card"], "1");
    EXPECT_EQ(owned("item17"), 0);
    EXPECT_EQ(post(5), "20912@1700090000");
}

// Dismisses the same friend twice, first refused and then accepted. Success writes id -1 and time
// 0 into the post rather than removing the entry, and resets the friend record with it.
TEST_F(PlayerStaffTest, DismissalEmptiesThePostOnlyOnSuccess) {
    setPost(4, "20001", "1700086400", "1");
    server.script("fire", R"({"ret":"31"})");
    ASSERT_TRUE(exchange([] { logic()->fireFriend(20001, 4, 7); }));
    EXPECT_EQ(boxText(lastBox()), "系统错误(错误码31)");
    EXPECT_EQ(post(4), "20001@1700086400");
    EXPECT_EQ(friendOf(20001)->employerID, 10001);

    server.script("fire", R"({"ret":"0"})");
    ASSERT_TRUE(exchange([] { logic()->fireFriend(20001, 4, 7); }));
    EXPECT_EQ(post(4), "-1@0");
    EXPECT_EQ(friendOf(20001)->employerID, -1);
    EXPECT_EQ(friendOf(20001)->hiredTime, 0);

    // A friend no longer in the table: the post stays.
    setPost(2, "30303", "1700086400", "1");
    server.script("fire", R"({"ret":"0"})");
    ASSERT_TRUE(exchange([] { logic()->fireFriend(30303, 2, 7); }));
    EXPECT_EQ(post(2), "30303@1700086400");
}

// Sets up one post for each outcome: an ended assistant, an ended star, a friend lost to another
// player and a hire still running. Three of the four must be dismissed.
TEST_F(PlayerStaffTest, EmployeeCheckSendsOneDismissalPerPost) {
    Global* hub = Global::instance();
    // An empty table keeps the posts of the loaded club from adding dismissals of their own.
    hub->employeeTable = engine::Dictionary::create();
    // The end time equals the clock exactly, which pins the boundary: a hire counts as ended at
    // its end time, not one second later.
    const std::string now = std::to_string(hub->serverTime);
    // An assistant hired since the load: its record carries the same end time.
    setPost(1, "-2", now, "1");
    friendOf(-2)->employerID = 10001;
    friendOf(-2)->hiredTime = hub->serverTime;
    setPost(2, "STAR_7", now, "2");
    // Taken by another player although the hire has not ended.
    setPost(3, "20640", "1700172800", "1");
    friendOf(20640)->employerID = 55555;
    // Still working for us.
    setPost(4, "20001", "1700086400", "1");
    // These replies are refusals, yet posts 1 and 3 must end up empty: unlike fireFriend, the
    // check does not wait for a success to clear them.
    for (const char* name : {"fire", "fire", "fireStar"}) server.script(name, R"({"ret":"1"})");

    const std::size_t before = server.requestCount();
    logic()->checkEmployee();
    // Three requests are expected, two "fire" and one "fireStar"; the star goes by its job alone,
    // without a friend id.
    ASSERT_TRUE(settle(before + 3));
    director()->step(0);
    std::string fired;
    for (const auto& request : server.requestsNamed("fire"))
        fired += request.params()["friendID"].get<std::string>() + ";";
    EXPECT_EQ(fired, "-2;20640;");
    ASSERT_EQ(server.requestsNamed("fireStar").size(), 1u);
    EXPECT_EQ(server.requestsNamed("fireStar")[0].params(), nlohmann::ordered_json::parse(R"({"job":"2"})"));
    EXPECT_EQ(post(1), "-1@0");
    EXPECT_EQ(post(3), "-1@0");
    EXPECT_EQ(post(4), "20001@1700086400");
}

// Compares the list getters on one table of three assistants and six friends, so the differences
// between them are in what they leave out.
TEST_F(PlayerStaffTest, FriendListsFilterTheTableInItsOrder) {
    Global* hub = Global::instance();
    // Joins the ids in list order, so a changed order fails as well as a missing entry. The cast
    // needs lists that hold nothing but Neighbor objects.
    auto ids = [](const engine::Array* list) {
        std::string text;
        for (engine::Ref* object : *list) text += std::to_string(static_cast<const Neighbor*>(object)->id) + ",";
        return text;
    };
    EXPECT_EQ(ids(logic()->getAllNeighbors()), "-2,-4,-3,20001,20417,20533,20640,20788,20912,");
    EXPECT_EQ(logic()->getCurFriendCount(), 6);
    // Ended hires (20417 at 1700043200 and two before) are free again; 20001 and 20640 still work for us.
    friendOf(-3)->employerID = 10001;
    // The assistant -3 stays hireable although it now has an employer; 20001 and 20640 drop out
    // because their hires still run.
    EXPECT_EQ(ids(logic()->getCanHireNeighbors()), "-2,-4,-3,20417,20533,20788,20912,");
    // The ended hire is cleared in the friend record itself, not merely let through by the list.
    EXPECT_EQ(friendOf(20417)->employerID, -1);
    EXPECT_EQ(ids(logic()->getNeighborsNotHire()), "20417,20533,20788,20912,");
    EXPECT_EQ(ids(logic()->getNeighborsNotSystem()), "20001,20417,20533,20640,20788,20912,");

    hub->inGuide = true;
    // In the guide no reply is needed: the null argument still yields a list with the single id 1,
    // and the assistants can still be found by id although the list omits them.
    logic()->loadNeighborsOk(nullptr);
    EXPECT_EQ(ids(logic()->getNeighbors()), "1,");
    EXPECT_EQ(ids(logic()->getNeighborsNotSystem()), "");
    EXPECT_EQ(logic()->getCurFriendCount(), 1);
    EXPECT_EQ(logic()->getNeighborByID(-4)->level, hub->ownPlayer.res.level);
    hub->inGuide = false;
}

TEST_F(PlayerStaffTest, StarHireAndDismissalFollowTheirCodes) {
    const std::string loaded = post(2);
    // Held by a RefPtr because both hires below use the same dictionary, with frames running in
    // between.
    engine::RefPtr<engine::Dictionary> star(engine::Dictionary::create());
    for (auto [key, value] : {std::pair{"code", "star01"}, {"job", "2"}})
        star->setObject(engine::String::create(value), key);
    server.script("hireStar", R"({"ret":"407"})");
    ASSERT_TRUE(exchange([&star] { logic()->hireStar(star.get()); }));
    EXPECT_EQ(boxText(lastBox()), "明星卡片CD限制");
    if (MsgBoxWin* box = lastBox()) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(post(2), loaded);

    // For a star the reply brings the whole post, and its id and time are what the post shows
    // afterwards.
    server.script("hireStar",
                  R"({"ret":"0","p":{"job":"2","id":"star01","level":"1","time":"1700090000","type":"2"}})");
    ASSERT_TRUE(exchange([&star] { logic()->hireStar(star.get()); }));
    EXPECT_EQ(server.requestsNamed("hireStar").back().params(),
              nlohmann::ordered_json::parse(R"({"code":"star01","job":"2"})"));
    EXPECT_EQ(post(2), "star01@1700090000");
    EXPECT_EQ(keptNamed("hire_select_callback").size(), 1u);

    // Refusal and success carry the same cdTime, so only the result code decides whether the post
    // is emptied.
    server.script("fireStar", R"({"ret":"3","p":{"cdTime":"1700100000.7"}})");
    ASSERT_TRUE(exchange([] { logic()->fireStar(2); }));
    EXPECT_EQ(post(2), "star01@1700090000");
    server.script("fireStar", R"({"ret":"0","p":{"cdTime":"1700100000.7"}})");
    ASSERT_TRUE(exchange([] { logic()->fireStar(2); }));
    EXPECT_EQ(server.requestsNamed("fireStar").back().params(), nlohmann::ordered_json::parse(R"({"job":"2"})"));
    EXPECT_EQ(post(2), "-1@0");
}

// Using a card from the bag must end in the same request as a direct hire. The two cards read
// different keys: the assistant's offer names its target "fid", the other "friendID".
TEST_F(PlayerStaffTest, UsedHireCardsRunTheHire) {
    own("item14", 1);
    own("item17", 1);
    engine::RefPtr<engine::String> assistantCard(engine::String::create("item14"));
    engine::RefPtr<engine::Dictionary> offer(engine::Dictionary::create());
    for (auto [key, value] : {std::pair{"fid", "-3"}, {"job", "4"}, {"level", "1"}, {"code", "item14"}})
        offer->setObject(engine::String::create(value), key);
    server.script("hire", R"({"ret":"0","p":{"ht":"1700090000","tt":"1700060000"}})");
    bool waiting = false;
    // The flag is read inside the call, right after useItem, because by the time exchange returns
    // the reply has already closed the window.
    ASSERT_TRUE(exchange([&] {
        ItemLogic::create()->useItem(assistantCard.get(), offer.get());
        // The hire goes out behind its own wait window, which its reply closes.
        waiting = Global::instance()->waitWindow != nullptr;
    }));
    EXPECT_TRUE(waiting);
    EXPECT_EQ(Global::instance()->waitWindow, nullptr);
    EXPECT_EQ(server.requestsNamed("hire").back().params()["friendID"], "-3");
    EXPECT_EQ(owned("item14"), 0);

    engine::RefPtr<engine::String> snatchCard(engine::String::create("item17"));
    engine::RefPtr<engine::Dictionary> byCard(engine::Dictionary::create());
    for (auto [key, value] : {std::pair{"friendID", "20912"}, {"job", "2"}, {"level", "5"}})
        byCard->setObject(engine::String::create(value), key);
    server.script("hire", R"({"ret":"0","p":{"ht":"1700090000","tt":"1700060000"}})");
    ASSERT_TRUE(exchange([&] { ItemLogic::create()->useItem(snatchCard.get(), byCard.get()); }));
    EXPECT_EQ(server.requestsNamed("hire").back().params(),
              nlohmann::ordered_json::parse(R"({"friendID":"20912","job":"2","level":"5","card":"1"})"));
    EXPECT_EQ(owned("item17"), 0);
    EXPECT_EQ(post(2), "20912@1700090000");
}

// Four one-second steps must send nothing and the fifth must trigger the check, which finds the
// one ended post.
TEST_F(PlayerStaffTest, HeartbeatChecksTheStaffEveryFiveSecondsAtHome) {
    Global* hub = Global::instance();
    hub->employeeTable = engine::Dictionary::create();
    hub->clubMode = 1;
    setPost(1, "-2", std::to_string(hub->serverTime), "1");
    friendOf(-2)->employerID = 10001;
    friendOf(-2)->hiredTime = hub->serverTime;
    server.script("fire", R"({"ret":"1"})");
    PingLogic::create()->startUpdate();
    for (int second = 0; second < 4; ++second) director()->step(1.0f);
    EXPECT_TRUE(server.requestsNamed("fire").empty());
    director()->step(1.0f);
    // The request may need further frames to reach the server, so it is awaited for a bounded
    // number of rounds.
    EXPECT_TRUE(pumpUntil([&] { return !server.requestsNamed("fire").empty(); }, 10, 0));
    PingLogic::create()->overUpdate();
}

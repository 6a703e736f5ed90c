// Letters and friend searches over the test game server: local refusals, replies by code, gifts taken once, item requests granted whole, search lists.
#include <gtest/gtest.h>

#include <string>

#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/ui/Control.h"
#include "shell/hub/Global.h"
#include "social/Neighbor.h"
#include "social/NeighborRequest.h"
#include "support/PlayerSession.h"

namespace {

// Drives PlayerLogic's letters and friend searches against a scripted game server. SetUp logs in
// and loads the three letters below, so a test body starts with letters 71, 72 and 73 in
// requestTable. A test scripts the reply to a named call, runs the action inside exchange, then
// reads the outcome from the tables, the kept notifications or the last box. Item counts come from
// the login, so tests compare them with a count read beforehand or set them themselves. In the
// data, items is JSON text inside a string, hence the escaped quotes.
constexpr const char* kLetters = R"({"ret":"0","p":[
  {"id":"71","sender":"20912","senderName":"路人乙","receiver":"10001","type":"1","msg":"","items":"[{\"code\":\"item11\",\"type\":\"1\"}]","giftReturn":"0"},
  {"id":"72","sender":"20640","senderName":"大熊","receiver":"10001","type":"2","msg":"","items":"[{\"code\":\"item11\",\"type\":\"1\"},{\"code\":\"item12\",\"type\":\"1\"}]","giftReturn":"0"},
  {"id":"73","sender":"30001","senderName":"新人","receiver":"10001","type":"0","msg":"hi","items":"[]","giftReturn":"0"}]})";

class PlayerLettersTest : public PlayerSessionTest {
protected:
    // The letters need a logged-in player, so the login comes first. A fatal failure here makes
    // gtest skip the test body, so no test runs on a list that did not load.
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        keep({"SHOW_EMAIL_COUNT", "SearchFriend_Neighboring", "Recommend_Friend_Message"});
        server.script("requsets", kLetters);
        ASSERT_TRUE(exchange([] { logic()->loadNeighborRequsets(); }));
        ASSERT_EQ(logic()->requestTable.count(), 3u);
    }
    static PlayerLogic* logic() { return PlayerLogic::create(); }
    // Looks the letter up afresh on each call and gives null once it has left the table, which is
    // how the tests see that a letter was removed.
    static NeighborRequest* letter(int id) {
        return dynamic_cast<NeighborRequest*>(logic()->requestTable.objectForKey(id));
    }
    // An unknown code gives -1, so that a missing item is not mistaken for one with a count of
    // zero.
    static int owned(const char* code) {
        const ItemObj* item = logic()->getItemByCode(code);
        return item ? item->num : -1;
    }
    // Calls the OK handler directly, as a tap would. Without a box it does nothing, so it can
    // follow any step.
    static void closeBox() {
        if (MsgBoxWin* box = lastBox()) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    }
    // Runs the action and reports the box it left, "<no box>" when none, and whether a request went out.
    std::string boxAfter(const std::function<void()>& action, bool* sent = nullptr) {
        const std::size_t before = server.requestCount();
        action();
        // One step of zero length runs before the requests are counted and the box is read, so a
        // request sent in that step counts too.
        director()->step(0);
        if (sent) *sent = server.requestCount() != before;
        std::string text = boxText(lastBox());
        closeBox();
        return text;
    }
};

}  // namespace

TEST_F(PlayerLettersTest, LettersRefusedLocallySendNothing) {
    engine::RefPtr<NeighborRequest> invite = engine::adopt(new NeighborRequest());
    invite->sender = 10001;
    invite->receiver = 40404;
    server.script("sendRequset", R"({"ret":"0"})");
    // This invitation has to go out and succeed: it is what makes the first case below, with the
    // same invite, a repeated one.
    ASSERT_TRUE(exchange([&] { logic()->sendNeighborRequset(invite.get()); }));
    EXPECT_EQ(server.requestsNamed("sendRequset")[0].params()["receiver"], "40404");
    closeBox();

    engine::RefPtr<NeighborRequest> toFriend = engine::adopt(new NeighborRequest());
    toFriend->receiver = 20912;
    engine::RefPtr<engine::String> cake(engine::String::create("item11"));
    struct Case {
        std::function<void()> action;
        const char* box;
    };
    const Case cases[] = {
        {[&] { logic()->sendNeighborRequset(invite.get()); }, "不要重复给一个玩家发送邀请"},
        {[&] { logic()->sendNeighborRequset(toFriend.get()); }, "对方已经是您的好友"},
        {[&] { logic()->sendNeighborRequset(88, cake.get(), 1); }, "不能送系统好友礼物"},
        {[&] { logic()->blagNeighborRequset(100, cake.get(), 1); }, "不能找系统好友索要"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Starts as true so that the check below passes only if boxAfter has really written false.
        bool sent = true;
        EXPECT_EQ(boxAfter(c.action, &sent), c.box);
        EXPECT_FALSE(sent);
    }
}

TEST_F(PlayerLettersTest, SendRepliesByCodeAndAGiftTakesItsItem) {
    engine::RefPtr<engine::String> cake(engine::String::create("item11"));
    const int before = owned("item11");
    struct Case {
        const char* reply;
        const char* box;
        // Items gone since the start of the test, not since the previous case. The success
        // therefore stands last: after the three refusals the count must still equal before, and
        // then before - 1.
        int taken;
    };
    // Codes 122 and 142 have texts of their own, while 9 falls back to the general text with the
    // number in it.
    const Case cases[] = {
        {R"({"ret":"122"})", "道具不足无法送出", 0},
        {R"({"ret":"142"})", "对方已经是您的好友", 0},
        {R"({"ret":"9"})", "系统错误(错误码9)", 0},
        {R"({"ret":"0"})", "信息发送成功", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        server.script("sendRequset", c.reply);
        ASSERT_TRUE(exchange([&] { logic()->sendNeighborRequset(20912, cake.get(), 1); }));
        EXPECT_EQ(boxText(lastBox()), c.box);
        closeBox();
        EXPECT_EQ(owned("item11"), before - c.taken);
    }
    // Looks at the last of the four requests. The parameter is JSON text, so both sides are parsed
    // and spacing makes no difference.
    EXPECT_EQ(
        nlohmann::ordered_json::parse(server.requestsNamed("sendRequset").back().params()["items"].get<std::string>()),
        nlohmann::ordered_json::parse(R"([{"code":"item11","type":"1"}])"));
}

// Accepting letter 71 takes two rounds. The first adds the item and keeps the letter, marked with
// giftReturn 1; the second removes the letter and must not add the item again.
TEST_F(PlayerLettersTest, GiftTakenOnceThenReturned) {
    const int before = owned("item11");
    server.script("acceptRequset", R"({"ret":"0","p":{"code":"item11","type":"1"}})");
    ASSERT_TRUE(exchange([] { logic()->acceptRequset(letter(71)); }));
    EXPECT_EQ(owned("item11"), before + 1);
    ASSERT_NE(letter(71), nullptr);
    EXPECT_EQ(letter(71)->giftReturn, 1);

    server.script("acceptRequset", R"({"ret":"0"})");
    ASSERT_TRUE(exchange([] { logic()->acceptRequset(letter(71)); }));
    EXPECT_EQ(letter(71), nullptr);
    EXPECT_EQ(owned("item11"), before + 1);
    // Three letters were loaded and 71 is gone, so the last count posted is 2, for letters 72 and
    // 73. The value arrives as a string.
    ASSERT_FALSE(keptNamed("SHOW_EMAIL_COUNT").empty());
    EXPECT_EQ(stringOf(keptNamed("SHOW_EMAIL_COUNT").back().object.get()), "2");
}

// Letter 72 asks for one item11 and one item12. The test runs it with item12 missing before
// sending, missing when the reply comes, and present throughout; only the last may take items and
// remove the letter.
TEST_F(PlayerLettersTest, ItemRequestIsGrantedWholeOrNotAtAll) {
    ItemObj* second = logic()->getItemByCode("item12");
    ASSERT_NE(second, nullptr);
    // Writes to the live record that owned() and PlayerLogic read, so the shortage takes effect at
    // once.
    second->num = 0;
    bool sent = true;
    boxAfter([] { logic()->acceptRequset(letter(72)); }, &sent);
    EXPECT_FALSE(sent);

    // The counts change while the answer is under way: the reply takes nothing.
    second->num = 1;
    const int first = owned("item11");
    server.script("acceptRequset", R"({"ret":"0"})");
    ASSERT_TRUE(exchange([second] {
        logic()->acceptRequset(letter(72));
        // Runs after the request has left and before its reply is handled: the check before
        // sending saw one item12, the reply finds none.
        second->num = 0;
    }));
    // item11 was in stock all along, so an unchanged count shows that no part of the request was
    // granted alone.
    EXPECT_EQ(owned("item11"), first);
    EXPECT_NE(letter(72), nullptr);

    second->num = 1;
    server.script("acceptRequset", R"({"ret":"0"})");
    ASSERT_TRUE(exchange([] { logic()->acceptRequset(letter(72)); }));
    EXPECT_EQ(owned("item11"), first - 1);
    EXPECT_EQ(owned("item12"), 0);
    EXPECT_EQ(letter(72), nullptr);
}

TEST_F(PlayerLettersTest, AcceptRefusalsChangeNothing) {
    struct Case {
        const char* reply;
        const char* box;
    };
    // The last refusal carries full player data, the same as the success further down. Only the
    // result code differs, so the data alone must not create a friend.
    const Case cases[] = {
        {R"({"ret":"143"})", "对方好友数已经到达上限，无法添加好友"},
        {R"({"ret":"144"})", "自己好友数已经到达上限，无法添加好友! 开通VIP并提高VIP等级可以提高好友人数上限"},
        {R"({"ret":"12","p":{"id":"30001","level":"3"}})", "系统错误(错误码12)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        server.script("acceptRequset", c.reply);
        ASSERT_TRUE(exchange([] { logic()->acceptRequset(letter(73)); }));
        EXPECT_EQ(boxText(lastBox()), c.box);
        closeBox();
        EXPECT_NE(letter(73), nullptr);
        EXPECT_EQ(logic()->friendTable.objectForKey(30001), nullptr);
    }
    server.script("acceptRequset", R"({"ret":"0","p":{"id":"30001","level":"3"}})");
    ASSERT_TRUE(exchange([] { logic()->acceptRequset(letter(73)); }));
    EXPECT_EQ(letter(73), nullptr);
    EXPECT_NE(logic()->friendTable.objectForKey(30001), nullptr);
}

// The nearby search and the shake post the same notification, so its kept entries add up over the
// test: index 0 is the nearby search, 1 the empty shake, 2 the refused one.
TEST_F(PlayerLettersTest, SearchesHandTheirListsOn) {
    server.script("getNearbyNeighbors", R"({"ret":"0","p":[{"id":"50001","dis":"-350"}]})");
    ASSERT_TRUE(exchange([] { logic()->loadLocationFriend(); }));
    ASSERT_EQ(keptNamed("SearchFriend_Neighboring").size(), 1u);
    auto* near = dynamic_cast<engine::Array*>(keptNamed("SearchFriend_Neighboring")[0].object.get());
    // Guards the lines below: static_cast does not check the type, and index 0 needs an entry. The
    // reply's distance of -350 is then expected as 350, without its sign.
    ASSERT_TRUE(near && near->count() == 1);
    const auto* found = static_cast<const Neighbor*>(near->objectAtIndex(0));
    EXPECT_EQ(found->dis, 350);
    EXPECT_EQ(found->origin, 1);

    // A shake that finds nobody, or is refused, still hands on an empty list.
    server.script("shake", R"({"ret":"0","p":[]})");
    ASSERT_TRUE(exchange([] { logic()->shake(); }));
    ASSERT_EQ(keptNamed("SearchFriend_Neighboring").size(), 2u);
    auto* none = dynamic_cast<engine::Array*>(keptNamed("SearchFriend_Neighboring")[1].object.get());
    ASSERT_TRUE(none);
    EXPECT_EQ(none->count(), 0u);
    server.script("shake", R"({"ret":"7"})");
    ASSERT_TRUE(exchange([] { logic()->shake(); }));
    EXPECT_EQ(boxText(lastBox()), "系统错误(错误码7)");
    ASSERT_EQ(keptNamed("SearchFriend_Neighboring").size(), 3u);
    none = dynamic_cast<engine::Array*>(keptNamed("SearchFriend_Neighboring")[2].object.get());
    ASSERT_TRUE(none);
    EXPECT_EQ(none->count(), 0u);

    server.script("getRecommend", R"({"ret":"0","p":[{"id":"50002"},{"id":"50003"}]})");
    ASSERT_TRUE(exchange([] { logic()->loadRecommendFriend(); }));
    ASSERT_EQ(keptNamed("Recommend_Friend_Message").size(), 1u);
    auto* recommended = dynamic_cast<engine::Array*>(keptNamed("Recommend_Friend_Message")[0].object.get());
    ASSERT_TRUE(recommended && recommended->count() == 2);
    // Recommended players carry origin 3, nearby ones origin 1, so a receiver can tell the two
    // lists apart.
    EXPECT_EQ(static_cast<const Neighbor*>(recommended->objectAtIndex(1))->origin, 3);
}

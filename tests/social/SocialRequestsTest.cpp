// The social service's requests over the test game server: what each sends, what its reply changes and shows, by result code.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "club/BuildLogic.h"
#include "club/Building.h"
#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/Global.h"
#include "shell/nav/MsgBoxBySecretary.h"
#include "shell/widgets/NumAction.h"
#include "social/Neighbor.h"
#include "social/NeighborRequest.h"
#include "social/Rank.h"
#include "social/SocialLogic.h"
#include "social/SystemMsg.h"
#include "support/PlayerSession.h"
#include "support/ReplyDict.h"

namespace {

// Runs social requests against a scripted game server from inside a logged-in club, and checks
// both ends: the parameters the server received, and the boxes, floating texts, notifications and
// player data that the reply led to. A request is started by calling the logic classes or by
// posting a notification that the club's windows turn into one. Boxes, floating texts and kept
// notifications pile up on shared state, so table-driven tests clear what they inspect between
// cases. Scripting a reply replaces the bundled one, and it has to be done before the exchange
// that uses it.
class SocialRequestsTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        // If this fails, SetUp returns early and googletest skips the test body, so the tests can
        // rely on a running club.
        ASSERT_TRUE(loginAndEnterOwnClub());  // the club's windows send these requests
        // Boxes left over from entering the club would otherwise be taken for the result of the
        // first request.
        closeBoxes();
        keep({"FRIENDS_LIST_REST", "OPEN_MSG_NEIGHBOR", "OPEN_MSG", "DELETE_ALL_EMAIL_SUCCESS", "OPEN_SYSTEM_MSG",
              "RANKING_DATA_OK", "Recommend_Friend_Message", "SearchFriend_Neighboring"});
    }
    static SocialLogic* social() { return SocialLogic::create(); }
    // The club replaced the fixture's scene.
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    // Although the function is called create, separate calls see the same data: letters loaded
    // through one call are counted through another. Tests can therefore fetch it afresh each time.
    static PlayerLogic* players() { return PlayerLogic::create(); }
    // Returns -1 when the player has no record of the item, which is distinct from a record with a
    // count of 0. Tests that measure a gain from nothing must clamp this first.
    static int owned(const char* code) {
        const ItemObj* item = players()->getItemByCode(code);
        return item ? item->num : -1;
    }
    // Closes boxes by pressing OK, so whatever OK stands for is carried out. A confirmation
    // question would be answered with yes and its request sent; do not call this while one is open
    // unless that is wanted. The loop runs until no box is left, and the zero-length step then
    // lets the director process the changes.
    static void closeBoxes() {
        while (MsgBoxWin* box = lastBox()) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        director()->step(0);
    }
    // The floating texts on the running scene, oldest first.
    static std::vector<std::string> floating() {
        std::vector<std::string> texts;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* label = dynamic_cast<NumAction*>(child)) texts.push_back(label->getString());
        return texts;
    }
    static void post(const char* name, engine::Ref* object) {
        engine::NotificationCenter::getInstance()->postNotification(name, object);
    }
    static engine::String* text(const char* value) { return engine::String::create(value); }
    // Takes the latest request of that name. With none sent it returns a null JSON value, so a
    // comparison with expected parameters fails cleanly.
    nlohmann::ordered_json lastParams(const char* name) const {
        const auto sent = server.requestsNamed(name);
        return sent.empty() ? nlohmann::ordered_json() : sent.back().params();
    }
    // The array a kept post carried, or null.
    engine::Array* postedArray(const char* name) const {
        const auto posts = keptNamed(name);
        return posts.empty() ? nullptr : dynamic_cast<engine::Array*>(posts.back().object.get());
    }
    // A system mail of the bundled list, by id.
    engine::RefPtr<SystemMsg> bundledMail(int id) {
        kept.clear();
        if (!exchange([] { social()->loadSystemMsgs(); })) return nullptr;
        engine::Array* mails = postedArray("OPEN_SYSTEM_MSG");
        if (!mails) return nullptr;
        for (engine::Ref* object : *mails)
            if (auto* mail = dynamic_cast<SystemMsg*>(object); mail && mail->id == id) return mail;
        return nullptr;
    }
};

}  // namespace

// Every request with the bundled server's reply: its name, its wire fields, and what the player then sees.
TEST_F(SocialRequestsTest, BundledRepliesReachTheirHandlers) {
    struct Case {
        const char* request;
        std::function<void()> action;
        const char* params;    // the JSON the server got, "" for none
        const char* box;       // the box left open, "<no box>" for none
        const char* floating;  // the floating text, "" for none
        const char* posted;    // the notification posted, "" for none
    };
    // Rows that post a notification go through the club's listeners, while the others call the
    // logic directly. The odd spellings are the actual names in use and have to match.
    const Case cases[] = {
        {"delFriend", [] { post("FIRENDS_DELETE_OK", text("20912")); }, R"({"id":"20912"})", "<no box>", "",
         "FRIENDS_LIST_REST"},
        {"addFriendByName", [] { social()->addFriendByName("夜猫子"); }, R"({"name":"夜猫子"})", "<no box>",
         "已经成功发送好友请求", ""},
        {"getAllSendID", [] { social()->getBoradNei(); }, "", "<no box>", "", "OPEN_MSG_NEIGHBOR"},
        {"getAllLiuyan", [] { social()->getAllMsg(20001); }, R"({"id":"20001"})", "<no box>", "", "OPEN_MSG"},
        {"liuyan", [] { social()->liuyan(20001, "明天见"); }, R"({"id":"20001","msg":"明天见"})", "留言成功", "", ""},
        {"delRequests", [] { post("DEL_ALL_REQUEST", text("0")); }, R"({"isSystem":"0"})", "<no box>", "",
         "DELETE_ALL_EMAIL_SUCCESS"},
        {"getSystemMsgs", [] { social()->loadSystemMsgs(); }, "", "<no box>", "", "OPEN_SYSTEM_MSG"},
        {"getRanksByType", [] { social()->getRanks(3); }, R"({"type":"3"})", "<no box>", "", "RANKING_DATA_OK"},
        {"pushMsg", [] { social()->pushMsg(20001, 5); }, R"({"id":"20001","code":"5"})",
         "您的动作将通过推送消息的方式发送给对方", "", ""},
        {"weiboShare", [] { post("ShareSendMessage", text("2")); }, R"({"type":"2"})", "<no box>", "成功分享", ""},
        {"getRecommend", [] { players()->loadRecommendFriend(); }, "", "<no box>", "", "Recommend_Friend_Message"},
        {"getNearbyNeighbors", [] { players()->loadLocationFriend(); }, "", "<no box>", "", "SearchFriend_Neighboring"},
        {"shake", [] { players()->shake(); }, "", "<no box>", "", "SearchFriend_Neighboring"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        kept.clear();
        // The action must send one request under the expected name; that request is then taken
        // apart. Without parameters the "json" field has to be empty, not an empty object.
        ASSERT_TRUE(exchange(c.action));
        ASSERT_EQ(server.requestsNamed(c.request).size(), 1u);
        const RecordedRequest sent = server.requestsNamed(c.request)[0];
        EXPECT_EQ(sent.field("fn"), c.request);
        if (*c.params) {
            EXPECT_EQ(sent.params(), nlohmann::ordered_json::parse(c.params));
        } else {
            EXPECT_EQ(sent.field("json"), "");
        }
        EXPECT_EQ(boxText(lastBox()), c.box);
        EXPECT_EQ(Global::instance()->waitWindow, nullptr) << "no wait window is left open";
        const std::vector<std::string> texts = floating();
        EXPECT_EQ(texts.empty() ? std::string() : texts.back(), c.floating);
        // A row without a notification makes no claim here; it does not check that nothing was
        // posted.
        if (*c.posted) {
            EXPECT_EQ(keptNamed(c.posted).size(), 1u);
        }
        closeBoxes();
        // Floating texts stay on the scene, so without this the next row would read the last row's
        // text. childrenOf hands back a separate list, so removing children while looping over it
        // is fine.
        for (engine::Node* label : childrenOf<NumAction>(running())) label->removeFromParent();
    }

    // What the bundled lists handed on: known friends only, in the reply's order; the thread as it came.
    kept.clear();
    ASSERT_TRUE(exchange([] { social()->getBoradNei(); }));
    // The posted array holds Neighbor records and not the ids from the reply, so an id without a
    // matching friend has nothing to stand for it and is left out.
    engine::Array* partners = postedArray("OPEN_MSG_NEIGHBOR");
    ASSERT_NE(partners, nullptr);
    ASSERT_EQ(partners->count(), 2u);  // 30303 is no friend
    EXPECT_EQ(static_cast<Neighbor*>(partners->objectAtIndex(0))->id, 20001);
    EXPECT_EQ(static_cast<Neighbor*>(partners->objectAtIndex(1))->id, 20640);
    ASSERT_TRUE(exchange([] { social()->getAllMsg(20001); }));
    auto* thread = dynamic_cast<engine::Array*>(keptNamed("OPEN_MSG").back().object.get());
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(thread->count(), 2u);
    // Thread entries remain plain dictionaries, unlike the partners above, so their texts are read
    // by key.
    EXPECT_EQ(static_cast<engine::Dictionary*>(thread->objectAtIndex(0))->valueForKey("msg")->getString(),
              "今晚来我的店里玩");
}

TEST_F(SocialRequestsTest, DeletingAFriendByCode) {
    struct Case {
        const char* reply;
        const char* box;
        bool gone;
    };
    // The success row has to come last, because it removes friend 20417 and the refusals need that
    // friend in place. Codes 156 and 160 have their own wording; 9 stands for codes without one,
    // which show the general text with the number filled in.
    const Case cases[] = {
        {R"({"ret":"156"})", "好友被您雇佣中或您被该好友雇佣中，无法删除该好友！", false},
        {R"({"ret":"160"})", "呜呜！主人不要删除我！", false},
        {R"({"ret":"9"})", "系统错误(错误码9)", false},
        {R"({"ret":"0"})", "<no box>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        kept.clear();
        server.script("delFriend", c.reply);
        ASSERT_TRUE(exchange([] { post("FIRENDS_DELETE_OK", text("20417")); }));
        EXPECT_EQ(boxText(lastBox()), c.box);
        closeBoxes();
        // The friend must be missing exactly when the reply was a success, and the list refresh is
        // posted in that same case alone.
        EXPECT_EQ(players()->getNeighborByID(20417) == nullptr, c.gone);
        EXPECT_EQ(keptNamed("FRIENDS_LIST_REST").size(), c.gone ? 1u : 0u);
        EXPECT_EQ(Global::instance()->waitWindow, nullptr);
    }
}

TEST_F(SocialRequestsTest, AddingByNameAndLeavingMessagesByCode) {
    struct Case {
        const char* request;
        const char* reply;
        const char* box;
        const char* floating;
    };
    // The two requests report success differently: adding a friend shows a floating text and no
    // box, leaving a message shows a box and no floating text. Codes 141 and 142 have their own
    // wording, while 77 and 3 fall back to the general one.
    const Case cases[] = {
        {"addFriendByName", R"({"ret":"141"})", "玩家不存在!", ""},
        {"addFriendByName", R"({"ret":"142"})", "该玩家已经是您的好友!", ""},
        {"addFriendByName", R"({"ret":"77"})", "系统错误(错误码77)", ""},
        {"addFriendByName", R"({"ret":"0"})", "<no box>", "已经成功发送好友请求"},
        {"liuyan", R"({"ret":"3"})", "系统错误(错误码3)", ""},
        {"liuyan", R"({"ret":"0"})", "留言成功", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " " + c.reply);
        server.script(c.request, c.reply);
        // The request name is copied into a string that the lambda captures by value, and it then
        // decides which of the two calls is made.
        const std::string name = c.request;
        ASSERT_TRUE(exchange([name] {
            if (name == "liuyan") social()->liuyan(20533, "hi");
            else social()->addFriendByName("Momo");
        }));
        EXPECT_EQ(boxText(lastBox()), c.box);
        closeBoxes();
        const std::vector<std::string> texts = floating();
        EXPECT_EQ(texts.empty() ? std::string() : texts.back(), c.floating);
        for (engine::Node* label : childrenOf<NumAction>(running())) label->removeFromParent();
    }
}

// A refused list must not reach the windows, even when the reply looks complete.
TEST_F(SocialRequestsTest, RefusedListsPostNothing) {
    struct Case {
        const char* request;
        std::function<void()> action;
        const char* posted;
    };
    const Case cases[] = {
        {"getAllSendID", [] { social()->getBoradNei(); }, "OPEN_MSG_NEIGHBOR"},
        {"getAllLiuyan", [] { social()->getAllMsg(20001); }, "OPEN_MSG"},
        {"getSystemMsgs", [] { social()->loadSystemMsgs(); }, "OPEN_SYSTEM_MSG"},
        {"getRanksByType", [] { social()->getRanks(1); }, "RANKING_DATA_OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        kept.clear();
        // The refusal still carries a list, a place and a value. A handler that looked at "p"
        // before checking "ret" would post them and fail this test. The one shape serves all four
        // requests.
        server.script(c.request, R"({"ret":"12","p":{"list":[],"no":"1","num":"2"}})");
        ASSERT_TRUE(exchange(c.action));
        EXPECT_EQ(boxText(lastBox()), "系统错误(错误码12)");
        closeBoxes();
        EXPECT_TRUE(keptNamed(c.posted).empty());
        EXPECT_EQ(Global::instance()->waitWindow, nullptr);
    }
}

// Two paths lead to the same request. Calling delRequests(1) asks first and sends after OK, while
// the posted "0" sends at once. The second path is the one that empties the table of letters.
TEST_F(SocialRequestsTest, DeletingAllMailAsksFirstAndEmptiesOnlyLetters) {
    // Two letters are loaded first, so that an emptied table later means something. Their items
    // are given once as an empty string and once as "[]".
    server.script("requsets", R"({"ret":"0","p":[{"id":"71","sender":"20912","type":"1","items":""},
                                                {"id":"73","sender":"30001","type":"0","items":"[]"}]})");
    ASSERT_TRUE(exchange([] { players()->loadNeighborRequsets(); }));
    ASSERT_EQ(players()->requestTable.count(), 2u);

    // The question first; nothing goes out before its OK.
    const std::size_t before = server.requestCount();
    // Not wrapped in an exchange, since no request may go out yet. The zero-length step lets the
    // box appear, and the request count must be the same as before.
    social()->delRequests(1);
    director()->step(0);
    EXPECT_EQ(boxText(lastBox()), "是否删除所有邮件");
    EXPECT_EQ(server.requestCount(), before);
    ASSERT_TRUE(exchange([] { lastBox()->on_ok_click(nullptr, engine::kControlEventTouchUpInside); }));
    EXPECT_EQ(lastParams("delRequests"), nlohmann::ordered_json::parse(R"({"isSystem":"1"})"));
    EXPECT_EQ(keptNamed("DELETE_ALL_EMAIL_SUCCESS").size(), 1u);
    EXPECT_EQ(players()->requestTable.count(), 2u) << "system mail goes, letters stay";

    // A refusal deletes nothing.
    kept.clear();
    // A scripted reply answers one request. The deletion after this refusal scripts nothing and
    // gets the bundled success, which is why the same post first leaves both letters and then
    // removes them.
    server.script("delRequests", R"({"ret":"5"})");
    ASSERT_TRUE(exchange([] { post("DEL_ALL_REQUEST", text("0")); }));
    EXPECT_EQ(boxText(lastBox()), "系统错误(错误码5)");
    closeBoxes();
    EXPECT_EQ(players()->requestTable.count(), 2u);
    EXPECT_TRUE(keptNamed("DELETE_ALL_EMAIL_SUCCESS").empty());

    ASSERT_TRUE(exchange([] { post("DEL_ALL_REQUEST", text("0")); }));
    EXPECT_EQ(players()->requestTable.count(), 0u);
    EXPECT_EQ(keptNamed("DELETE_ALL_EMAIL_SUCCESS").size(), 1u);
}

// The plain reader leaves icon and num unset; loading the list fills them from each attachment.
// The pass runs once per gender because the outfit's picture depends on it.
TEST_F(SocialRequestsTest, SystemMailListNamesEachAttachmentsPictureAndCount) {
    struct Case {
        int gender;
        const char* outfitPicture;
    };
    for (const Case& c : {Case{1, "fs_n005.png"}, Case{0, "fs_v005.png"}}) {
        SCOPED_TRACE(c.gender);
        // Has to be set before the list is loaded, since icon is a stored text. With gender 1 the
        // outfit shows fs_n005.png, with 0 it shows fs_v005.png; the other pictures do not change.
        Global::instance()->ownPlayer.gender = c.gender;
        kept.clear();
        ASSERT_TRUE(exchange([] { social()->loadSystemMsgs(); }));
        engine::Array* mails = postedArray("OPEN_SYSTEM_MSG");
        ASSERT_NE(mails, nullptr);
        ASSERT_EQ(mails->count(), 4u);
        struct Expected {
            int id;
            const char* icon;
            int num;
        };
        // Mail 610 has no attachment and keeps the empty picture and 0. The outfit counts as 1,
        // while the item and the wall piece show a count of 2.
        const Expected expected[] = {
            {610, "", 0}, {611, "ic_item21.png", 2}, {612, c.outfitPicture, 1}, {613, "ic_wa03.png", 2}};
        for (std::size_t i = 0; i < 4; ++i) {
            const auto* mail = static_cast<const SystemMsg*>(mails->objectAtIndex(i));
            EXPECT_EQ(mail->id, expected[i].id);
            EXPECT_EQ(mail->icon, expected[i].icon);
            EXPECT_EQ(mail->num, expected[i].num);
        }
    }
}

// Runs the refusals before the successes on the same mails, so the values checked in between are
// still the starting ones.
TEST_F(SocialRequestsTest, TakingSystemMailGrantsOnlyOnSuccess) {
    Global* hub = Global::instance();
    const int drinksBefore = owned("item21");
    engine::RefPtr<SystemMsg> item = bundledMail(611);
    engine::RefPtr<SystemMsg> outfit = bundledMail(612);
    engine::RefPtr<SystemMsg> walls = bundledMail(613);
    engine::RefPtr<SystemMsg> note = bundledMail(610);
    ASSERT_TRUE(item && outfit && walls && note);

    // Another code takes nothing, whatever the mail holds.
    for (SystemMsg* mail : {item.get(), outfit.get(), walls.get()}) {
        SCOPED_TRACE(mail->id);
        // The refusal includes ids that would be enough for the two walls. Building 9101 must
        // still not exist afterwards, so the result code has to be checked before the ids are
        // used.
        server.script("takeSystemMsg", R"({"ret":"8","p":["9101","9102"]})");
        ASSERT_TRUE(exchange([mail] { social()->takeSystemMsg(mail); }));
        EXPECT_EQ(boxText(lastBox()), "系统错误(错误码8)");
        closeBoxes();
    }
    // The walls were the last mail in the loop, hence id 613. The mail's id is the one parameter
    // sent; the attachment is worked out on the client.
    EXPECT_EQ(lastParams("takeSystemMsg"), nlohmann::ordered_json::parse(R"({"id":"613"})"));
    EXPECT_EQ(owned("item21"), drinksBefore);
    EXPECT_EQ(hub->ownPlayer.attire, "n004");
    EXPECT_EQ(BuildLogic::create()->getBuildByID(9101), nullptr);

    // Success: the item count, the outfit worn and listed, two walls into storage from the first two ids.
    ASSERT_TRUE(exchange([&] { social()->takeSystemMsg(item.get()); }));
    EXPECT_EQ(boxText(lastBox()), "成功获取系统送与您的物品");
    closeBoxes();
    EXPECT_EQ(owned("item21"), drinksBefore + 2);

    // Taken before the exchange because the outfit is recorded in three places: worn in attire,
    // appended to attires with a trailing comma, and marked as owned in its config. Missing one of
    // them would leave the wardrobe inconsistent.
    const std::string listBefore = hub->ownPlayer.attires;
    ASSERT_TRUE(exchange([&] { social()->takeSystemMsg(outfit.get()); }));
    EXPECT_EQ(boxText(lastBox()), "成功获取系统送与您的物品");
    closeBoxes();
    EXPECT_EQ(hub->ownPlayer.attire, "n005");
    EXPECT_EQ(hub->ownPlayer.attires, listBefore + "n005,");
    ASSERT_NE(ConfigLogic::create()->getFashionConfigByCode("n005"), nullptr);
    EXPECT_TRUE(ConfigLogic::create()->getFashionConfigByCode("n005")->owned);

    ASSERT_TRUE(exchange([&] { social()->takeSystemMsg(walls.get()); }));  // three ids for two walls
    closeBoxes();
    // The mail's count of 2 decides how many of the three ids are used. The pieces are marked as
    // packed with position and direction at 0, and their config is filled in, so they can be
    // placed later.
    for (int id : {9101, 9102}) {
        const Building* wall = BuildLogic::create()->getBuildByID(id);
        ASSERT_NE(wall, nullptr) << id;
        EXPECT_EQ(wall->code, "wa03");
        EXPECT_EQ(wall->pack, 1);
        EXPECT_EQ(wall->x, 0);
        EXPECT_EQ(wall->y, 0);
        EXPECT_EQ(wall->dire, 0);
        EXPECT_EQ(wall->config.code, "wa03");
    }
    EXPECT_EQ(BuildLogic::create()->getBuildByID(9103), nullptr);

    ASSERT_TRUE(exchange([&] { social()->takeSystemMsg(note.get()); }));
    // A mail without an attachment is reported as deleted, not as a gift received.
    EXPECT_EQ(boxText(lastBox()), "成功删除系统邮件");
    closeBoxes();
}

TEST_F(SocialRequestsTest, DecorationAttachmentStopsAtTheIdsGivenAndRefusesANegativeCount) {
    struct Case {
        const char* fujian;
        const char* reply;
        std::vector<int> made;
        std::vector<int> notMade;
        const char* box;
    };
    // The number of pieces is limited by both the count and the ids. A count of 5 with two ids
    // makes two pieces, and a count of 2 with no ids makes none but still reports success. A
    // negative count makes nothing and shows no box, for decorations and for items alike.
    const Case cases[] = {
        {R"({"code":"wa03","type":"0","num":"5"})",
         R"({"ret":"0","p":["9201","9202"]})",
         {9201, 9202},
         {},
         "成功获取系统送与您的物品"},
        {R"({"code":"wa03","type":"0","num":"2"})", R"({"ret":"0"})", {}, {}, "成功获取系统送与您的物品"},
        {R"({"code":"wa03","type":"0","num":"-1"})", R"({"ret":"0","p":["9301"]})", {}, {9301}, "<no box>"},
        {R"({"code":"item21","type":"3","num":"-4"})", R"({"ret":"0"})", {}, {}, "<no box>"},
    };
    const int drinks = owned("item21");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fujian);
        engine::RefPtr<SystemMsg> mail = engine::adopt(SystemMsg::create(replyDict({{"id", "700"}, {"type", "1"}})));
        // The attachment is put on the record directly, so takeSystemMsg must read this text
        // itself and cannot lean on what loading a list prepares.
        mail->fujian = c.fujian;
        server.script("takeSystemMsg", c.reply);
        ASSERT_TRUE(exchange([&] { social()->takeSystemMsg(mail.get()); }));
        EXPECT_EQ(boxText(lastBox()), c.box);
        closeBoxes();
        for (int id : c.made) EXPECT_NE(BuildLogic::create()->getBuildByID(id), nullptr) << id;
        for (int id : c.notMade) EXPECT_EQ(BuildLogic::create()->getBuildByID(id), nullptr) << id;
    }
    // Checked once after all rows: the item count of -4 must not have lowered the stock.
    EXPECT_EQ(owned("item21"), drinks);
}

TEST_F(SocialRequestsTest, RankingsCountTheDistanceFromTheOwnValue) {
    // Player 10001: level 18, luxury 3400, 48200 coins; the bundled reply ranks at 3600, place 12.
    struct Case {
        int type;
        const char* num;
    };
    // The posted number is the ranked value minus the player's own. Type 0 uses luxury, 3600 -
    // 3400 = 200; type 1 uses level, 3600 - 18 = 3582; type 2 uses coins, 3600 - 48200 = -44600,
    // negative because the player is already past it. Types 3 and 4 pass 3600 on unchanged.
    for (const Case& c : {Case{0, "200"}, Case{1, "3582"}, Case{2, "-44600"}, Case{3, "3600"}, Case{4, "3600"}}) {
        SCOPED_TRACE(c.type);
        kept.clear();
        ASSERT_TRUE(exchange([&] { social()->getRanks(c.type); }));
        EXPECT_EQ(lastParams("getRanksByType"),
                  nlohmann::ordered_json::parse("{\"type\":\"" + std::to_string(c.type) + "\"}"));
        ASSERT_EQ(keptNamed("RANKING_DATA_OK").size(), 1u);
        auto* data = dynamic_cast<engine::Dictionary*>(keptNamed("RANKING_DATA_OK")[0].object.get());
        ASSERT_NE(data, nullptr);
        // The difference is posted as text under the reply's own key "num", so listeners get the
        // distance where the server had sent the absolute value.
        EXPECT_EQ(data->valueForKey("num")->getString(), c.num);
        EXPECT_EQ(data->valueForKey("no")->getString(), "12");
        auto* list = dynamic_cast<engine::Array*>(data->objectForKey("list"));
        ASSERT_TRUE(list && list->count() == 2);
        const auto* top = static_cast<const Rank*>(list->objectAtIndex(0));
        EXPECT_EQ(top->num, 98000);
        EXPECT_EQ(top->no, 1);
        EXPECT_EQ(top->nei->level, 40);
        // Reads through the line into its player record, to show that nested players survive the
        // whole way from reply to notification.
        EXPECT_EQ(static_cast<const Rank*>(list->objectAtIndex(1))->nei->employerID, 10001);
    }

    // The Part's own example: level 12, 30 to reach.
    Global::instance()->ownPlayer.res.level = 12;
    kept.clear();
    // An empty list with a success code is still posted, unlike a refused one. The distance is 30
    // - 12 = 18.
    server.script("getRanksByType", R"({"ret":"0","p":{"list":[],"no":"3","num":"30"}})");
    ASSERT_TRUE(exchange([] { social()->getRanks(1); }));
    auto* data = dynamic_cast<engine::Dictionary*>(keptNamed("RANKING_DATA_OK").at(0).object.get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->valueForKey("num")->getString(), "18");
}

TEST_F(SocialRequestsTest, SharingBooksItsRewardsOnlyOnSuccess) {
    struct Case {
        const char* reply;
        int coffee;       // item11 gained
        int horns;        // item16 gained
        const char* box;  // the general box, "<no box>" for none
        bool secretary;   // the reward box
        const char* floating;
    };
    // The first row is refused and books nothing although it lists a reward. The second succeeds
    // without rewards, so it shows the floating text but no reward box. In the third, item11 is
    // listed twice, with 1 and -3; the negative entry is skipped and the gain is 1, not -2.
    const Case cases[] = {
        {R"({"ret":"4","p":[{"code":"item11","num":"1"}]})", 0, 0, "系统错误(错误码4)", false, ""},
        {R"({"ret":"0"})", 0, 0, "<no box>", false, "成功分享"},
        {R"({"ret":"0","p":[{"code":"item11","num":"1"},{"code":"item16","num":"2"},{"code":"item11","num":"-3"}]})", 1,
         2, "<no box>", true, "成功分享"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const int coffee = owned("item11");
        // A player without this item reads as -1, and a gain of 2 would then look like 3. Counting
        // from 0 avoids that. The coffee count above is used as it is, so it needs an existing
        // record.
        const int horns = std::max(0, owned("item16"));
        server.script("weiboShare", c.reply);
        // A share notification without an object is accepted and sends an empty type.
        ASSERT_TRUE(exchange([] { post("ShareSendMessage", nullptr); }));
        EXPECT_EQ(lastParams("weiboShare"), nlohmann::ordered_json::parse(R"({"type":""})"));
        EXPECT_EQ(boxText(lastBox()), c.box);
        const std::vector<MsgBoxBySecretary*> secretary = childrenOf<MsgBoxBySecretary>(running());
        // The reward box is a type of its own that lastBox does not report, so it is searched for
        // on the scene. The assertion also protects the index below.
        ASSERT_EQ(secretary.size(), c.secretary ? 1u : 0u);
        if (c.secretary) {
            // Quantities come from the reply where it names the item, with the negative coffee
            // entry left out. The last two rewards appear in the text although the reply does not
            // list them.
            EXPECT_EQ(secretary[0]->getMessageLabel()->getString(),
                      "恭喜您获得分享奖励：咖啡*1 传音喇叭*2 挑战卡*1 金币*100");
        }
        const std::vector<std::string> texts = floating();
        EXPECT_EQ(texts.empty() ? std::string() : texts.back(), c.floating);
        EXPECT_EQ(owned("item11"), coffee + c.coffee);
        EXPECT_EQ(std::max(0, owned("item16")), horns + c.horns);
        closeBoxes();
        // closeBoxes does not reach the reward box, so it is taken off the scene here, or the next
        // row would count it again.
        for (engine::Node* node : childrenOf<MsgBoxBySecretary>(running())) node->removeFromParent();
        for (engine::Node* label : childrenOf<NumAction>(running())) label->removeFromParent();
    }
}

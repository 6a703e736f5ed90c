// The party service against the test game server: lists, creating, checking and quick-joining parties, entering a room from the club, and the bowl state.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PartyServer.h"
#include "club/GameScene.h"
#include "club/ViewMain.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "engine/core/Array.h"
#include "engine/scene/Director.h"
#include "engine/ui/Control.h"
#include "login/LoadingByScene.h"
#include "party/LoadParty.h"
#include "party/Party.h"
#include "party/PartyLogic.h"
#include "party/PartySceneLayer.h"
#include "shell/hub/Global.h"
#include "support/PlayerSession.h"
#include "support/ReplyDict.h"

namespace {

// A list window: what it was handed, and whether the wait window was still open then.
struct ListReceiver : LoadParty {
    // Keeps the list and samples the wait window at the moment of the call, so a test can check
    // afterwards that the window was closed before the hand-over and not merely by the end.
    void loadParty(engine::Array* parties) override {
        lists.emplace_back(parties);
        waitWindowOpen.push_back(Global::instance()->waitWindow != nullptr);
    }
    // Held by reference so that the entries can still be read once loadPartys has returned.
    std::vector<engine::RefPtr<engine::Array>> lists;
    std::vector<bool> waitWindowOpen;
};

// Runs a room server beside the session's game server, because a successful check, creation or
// quick join goes on to connect to the address in its reply.
class PartyLogicTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_GT(party.start(), 0);
        // The room server must already be listening here, since its real port goes into the game
        // server's replies; the list test reads it back as serverPort.
        server.setPartyServer("127.0.0.1", party.port());
        // Tests count these two notifications through keptNamed.
        keep({"Message_SystemError_OK", "party_bowl_callback"});
    }
    void TearDown() override {
        // PartyLogic::create() hands back one shared object, while the receivers are locals of the
        // tests, so the pointer must not be carried into the next test.
        PartyLogic::create()->setLoadParty(nullptr);
        PlayerSessionTest::TearDown();
        party.stop();
    }
    static PartyLogic* logic() { return PartyLogic::create(); }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    // Decided by the type of the running scene; with no scene at all the cast gives null and the
    // answer is false.
    static bool inClub() { return dynamic_cast<GameScene*>(running()) != nullptr; }
    // Searches only the direct children of the running scene and gives null when there is no scene
    // or no such layer, so it can be polled by stepUntil.
    static LoadingByScene* loading() {
        engine::Scene* scene = running();
        for (engine::Node* child : scene ? scene->getChildren() : std::vector<engine::Node*>())
            if (auto* layer = dynamic_cast<LoadingByScene*>(child)) return layer;
        return nullptr;
    }
    // Same search as loading(); it stays null until the loading layer has given way to the room.
    static PartySceneLayer* room() {
        engine::Scene* scene = running();
        for (engine::Node* child : scene ? scene->getChildren() : std::vector<engine::Node*>())
            if (auto* layer = dynamic_cast<PartySceneLayer*>(child)) return layer;
        return nullptr;
    }
    // Steps the director (timers too) until pred() holds, for at most the frames.
    static bool stepUntil(const std::function<bool()>& pred, int frames = 300) {
        // The condition is tested before each step, so nothing moves if it already holds. The
        // default of 300 frames at 0.1 s allows 30 s of game time, and the check after the loop
        // covers a condition met by the very last step.
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            director()->step(0.1f);
        }
        return pred();
    }
    static void answer(bool ok) {
        MsgBoxWin* box = lastBox();
        // A fatal assertion leaves only this helper, not the test that called it, so the test goes
        // on after a missing box.
        ASSERT_NE(box, nullptr);
        if (ok) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        else box->on_back_click(nullptr, engine::kControlEventTouchUpInside);
        director()->step(0);
    }
    // Presses OK until no box is left, which has the same effects as a player's press: the
    // room-full box, for one, posts its notification. Read the kept notifications before calling
    // this.
    static void closeBoxes() {
        while (MsgBoxWin* box = lastBox()) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        director()->step(0);
    }
    // adopt takes over the reference that new created. The limit of 10 comes back as "max":"10" in
    // the request checked by the level test.
    static engine::RefPtr<Party> named(const char* name) {
        engine::RefPtr<Party> p = engine::adopt(new Party());
        p->name = name;
        p->maxPlayerNumber = 10;
        return p;
    }
    // Gives a null value when nothing of that name was sent, so a comparison fails with a message
    // instead of reading the back of an empty vector.
    nlohmann::ordered_json lastParams(const char* name) const {
        const auto sent = server.requestsNamed(name);
        return sent.empty() ? nlohmann::ordered_json() : sent.back().params();
    }
    // The port is text so that tests can pass values that are not port numbers, such as "80x".
    std::string partyReply(const std::string& ip, const std::string& port) const {
        return R"({"ret":"0","p":{"ip":")" + ip + R"(","port":")" + port + R"(","pid":"7301","bcc":"6"}})";
    }

    PartyServer party;
};

}  // namespace

TEST_F(PartyLogicTest, TheListReachesTheWindowOnlyOnSuccess) {
    ListReceiver receiver;
    logic()->setLoadParty(&receiver);
    ASSERT_TRUE(exchange([] { logic()->loadPartys(3, "武汉市"); }));
    // Numbers travel as strings: the type 3 arrives as "3".
    EXPECT_EQ(lastParams("searchParty"), nlohmann::ordered_json::parse(R"({"type":"3","parm":"武汉市"})"));
    ASSERT_EQ(receiver.lists.size(), 1u);
    engine::Array* list = receiver.lists[0].get();
    ASSERT_EQ(list->count(), 4u);
    std::vector<int> ids;
    for (engine::Ref* entry : *list) ids.push_back(static_cast<Party*>(entry)->objID);
    EXPECT_EQ(ids, (std::vector<int>{7301, 7302, 7303, 7304}));
    // The third entry is the locked one: not free, and carrying its password.
    const auto* locked = static_cast<Party*>(list->objectAtIndex(2));
    EXPECT_EQ(locked->isFree, 0);
    EXPECT_EQ(locked->password, "k9x");
    EXPECT_EQ(static_cast<Party*>(list->objectAtIndex(3))->vip, 7);
    EXPECT_EQ(static_cast<Party*>(list->objectAtIndex(0))->serverPort, party.port());
    EXPECT_EQ(Global::instance()->waitWindow, nullptr);

    // A refusal shows its code; a success without a list leaves the list as it was.
    server.script("searchParty", R"({"ret":"7","p":[]})");
    ASSERT_TRUE(exchange([] { logic()->loadPartys(1, ""); }));
    EXPECT_EQ(boxText(lastBox()), "系统错误(错误码7)");
    closeBoxes();
    server.script("searchParty", R"({"ret":"0"})");
    ASSERT_TRUE(exchange([] { logic()->loadPartys(1, ""); }));
    EXPECT_EQ(boxText(lastBox()), "<no box>");
    // Still one list, the one from the first success: neither the refusal nor the reply without
    // "p" called the receiver again.
    EXPECT_EQ(receiver.lists.size(), 1u);
    EXPECT_EQ(Global::instance()->waitWindow, nullptr);
}

TEST_F(PartyLogicTest, CreatingNeedsLevel35AndANameBeforeAnythingIsSent) {
    struct Case {
        int level;
        const char* name;
        const char* box;
        bool sent;
    };
    // 34 and 35 are the two sides of the level limit. The second case passes the level check, so
    // its box can only come from the empty name.
    const Case cases[] = {
        {34, "夜猫派对", "老板！只有达到35级才能创建属于自己的派对哦，我们加油升级吧！", false},
        {35, "", "派对名不能为空", false},
        {35, "夜猫派对", "<no box>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Global::instance()->ownPlayer.res.level = c.level;
        // The success enters a room: the reply is held so that the club stays for the next case.
        server.script("searchIdleServer", R"({"ret":"103"})");
        // Requests add up over the cases, so each case is judged by the difference.
        const std::size_t before = server.requestsNamed("searchIdleServer").size();
        engine::RefPtr<Party> p = named(c.name);
        logic()->createParty(p.get());
        // Only a case that sends has a reply to wait for; a refusal is decided on the client.
        if (c.sent) {
            ASSERT_TRUE(settle(server.requestCount()));
        }
        director()->step(0);
        EXPECT_EQ(server.requestsNamed("searchIdleServer").size() - before, c.sent ? 1u : 0u);
        // In the sent case the box belongs to the scripted 103, so only the refused cases compare
        // theirs.
        if (!c.sent) {
            EXPECT_EQ(boxText(lastBox()), c.box);
        }
        closeBoxes();
    }
    // The last request is that of the third case, the only one sent.
    EXPECT_EQ(lastParams("searchIdleServer"),
              nlohmann::ordered_json::parse(
                  R"({"ds":"0","name":"夜猫派对","theme":"0","style":"0","max":"10","password":"","city":""})"));
}

// Every refusal of the create and join replies, and a code neither names: only 0 is a success.
TEST_F(PartyLogicTest, RefusalsShowTheirBoxesAndLeaveThePlayerInTheClub) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    closeBoxes();
    // Above the limit of 35, so that createParty reaches the server and the refusal comes from the
    // reply.
    Global::instance()->ownPlayer.res.level = 40;
    struct Case {
        const char* request;
        int ret;
        const char* box;
    };
    // The text depends on the request as well as the code: 104 is a badly formed password when
    // creating but a wrong one when joining. 7 has no text of its own and shows the general one
    // with its number.
    const Case cases[] = {
        {"searchIdleServer", 162, "老板！只有达到35级才能创建属于自己的派对哦，我们加油升级吧！"},
        {"searchIdleServer", 104, "密码必须由3-10位的字母和数字组成"},
        {"searchIdleServer", 139, "一天之内只能创建一个派对"},
        {"searchIdleServer", 103, "派对名不能为空"},
        {"searchIdleServer", 203, "您已经创建过派对，无法重新创建"},
        {"searchIdleServer", 94, "派对名必须为6-12位英文、数字、中文组成"},
        {"searchIdleServer", 7, "系统错误(错误码7)"},
        {"partyCheck", 104, "派对密码错误"},
        {"partyCheck", 204, "派对已经过期"},
        {"partyCheck", 155, "该派对需要门票才能进入"},
        {"partyCheck", 201, "派对房间已满"},
        {"partyCheck", 7, "系统错误(错误码7)"},
        {"fastJoin", 104, "派对密码错误"},
        {"fastJoin", 204, "派对已经过期"},
        {"fastJoin", 201, "派对房间已满"},
        {"fastJoin", 7, "系统错误(错误码7)"},
    };
    const int savedParty = SaveUserInfo::loadOwnerPartyId();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " " + std::to_string(c.ret));
        // The codes come with a room, which none of them may enter.
        server.script(c.request, R"({"ret":")" + std::to_string(c.ret) + R"(","p":{"ip":"127.0.0.1","port":")" +
                                     std::to_string(party.port()) + R"(","pid":"7301"}})");
        ASSERT_TRUE(exchange([&] {
            const std::string name = c.request;
            // The temporary party lives until the end of this statement, which covers the whole
            // call.
            if (name == "searchIdleServer") logic()->createParty(named("夜猫派对").get());
            if (name == "partyCheck") logic()->joinParty("", 7301);
            if (name == "fastJoin") logic()->fastJoin(-1);
        }));
        EXPECT_EQ(boxText(lastBox()), c.box);
        EXPECT_EQ(Global::instance()->waitWindow, nullptr);
        EXPECT_TRUE(inClub());
        EXPECT_FALSE(Global::instance()->inParty);
        // A full room is the one refusal here whose button is checked for posting a notification;
        // kept is emptied first so that only this press is counted.
        if (c.ret == 201) {
            kept.clear();
            answer(true);
            ASSERT_EQ(keptNamed("Message_SystemError_OK").size(), 1u) << "OK";
            EXPECT_TRUE(inClub());
        }
        closeBoxes();
    }
    EXPECT_EQ(SaveUserInfo::loadOwnerPartyId(), savedParty) << "no refused creation is saved as the own party";
    // The main screen still hears of resource changes after the refused checks.
    EXPECT_EQ(PlayerLogic::create()->getPlayerResoureChange(), Global::instance()->viewMain);

    // Cancelling the room-full box posts the same name.
    server.script("partyCheck", R"({"ret":"201"})");
    ASSERT_TRUE(exchange([] { logic()->joinParty("", 7301); }));
    kept.clear();
    answer(false);
    EXPECT_EQ(keptNamed("Message_SystemError_OK").size(), 1u) << "cancel";
}

// A success must name a room to connect to before the club is torn down.
TEST_F(PartyLogicTest, ASuccessWithoutARoomToConnectToKeepsTheClub) {
    const std::string port = std::to_string(party.port());
    // Each reply says success but lacks a usable room: no "p", a "p" that is not an object, ports
    // outside 1 to 65535 or with trailing text, then addresses that are empty, out of range, or
    // contain characters or hyphens a host name may not have there.
    const std::string replies[] = {
        R"({"ret":"0"})",
        R"({"ret":"0","p":"7301"})",
        partyReply("127.0.0.1", "0"),
        partyReply("127.0.0.1", "65536"),
        partyReply("127.0.0.1", "-1"),
        partyReply("127.0.0.1", "80x"),
        partyReply("", port),
        partyReply("999.1.1.1", port),
        partyReply("-bad-.example", port),
        partyReply("a b", port),
        partyReply("10.0.0.1;rm", port),
    };
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        server.script("partyCheck", reply);
        ASSERT_TRUE(exchange([] { logic()->joinParty("", 7301); }));
        // No reply contains 9001, so this code is raised on the client when the room is rejected.
        EXPECT_EQ(boxText(lastBox()), "系统错误(错误码9001)");
        EXPECT_EQ(running(), scene()) << "the scene stays";
        EXPECT_FALSE(Global::instance()->inParty);
        closeBoxes();
    }
    // The accepted side of the same rule, with both ends of the port range. The port here is an
    // int that hides the text declared above.
    for (const auto& [address, port] : std::vector<std::pair<std::string, int>>{
             {"127.0.0.1", 1}, {"party-3.example.com", 65535}, {"localhost", 9100}})
        EXPECT_TRUE(PartyLogic::isPartyAddress(address, port)) << address;
}

TEST_F(PartyLogicTest, TheReturnToPartyButtonChecksTheOwnPartyAndEntersItsRoom) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    closeBoxes();
    ViewMain* screen = Global::instance()->viewMain;
    ASSERT_NE(screen, nullptr);
    // Taken before the press, so that settle waits for exactly the request the button causes.
    const std::size_t before = server.requestCount();
    screen->onGoToMyParty(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_NE(Global::instance()->waitWindow, nullptr) << "the player waits for the check";
    ASSERT_TRUE(settle(before + 1));
    EXPECT_EQ(lastParams("partyCheck"), nlohmann::ordered_json::parse(R"({"pw":"","pid":"7301"})"));
    EXPECT_TRUE(Global::instance()->inParty);
    EXPECT_EQ(logic()->bowlClickCount(), 4) << "the reply's bcc";
    // Entering goes through the loading layer first, so its address, port and id have to be read
    // now, before the room replaces it.
    ASSERT_TRUE(stepUntil([] { return loading() != nullptr; }));
    EXPECT_EQ(loading()->getMode(), LoadingByScene::kParty);
    EXPECT_EQ(loading()->getAddress(), "127.0.0.1");
    EXPECT_EQ(loading()->getPort(), party.port());
    EXPECT_EQ(loading()->getPartyId(), 7301);
    ASSERT_TRUE(stepUntil([] { return room() != nullptr; }));
    EXPECT_EQ(room()->getPartyId(), 7301);
}

TEST_F(PartyLogicTest, CreatingAPartySavesItAsTheOwnAndEntersIt) {
    Global::instance()->ownPlayer.res.level = 35;
    ASSERT_TRUE(exchange([] { logic()->createParty(named("夜猫派对").get()); }));
    // The new id is the one from the reply, following the listed 7301 to 7304, and it is already
    // stored before the room appears.
    EXPECT_EQ(SaveUserInfo::loadOwnerPartyId(), 7305);
    EXPECT_TRUE(Global::instance()->inParty);
    ASSERT_TRUE(stepUntil([] { return room() != nullptr; }));
    EXPECT_EQ(room()->getPartyId(), 7305);
}

TEST_F(PartyLogicTest, QuickJoinSendsItsIdWithoutAWaitWindow) {
    const std::size_t before = server.requestCount();
    logic()->fastJoin(-1);
    // Checked before the reply is handled, because a window that had opened and closed again would
    // go unnoticed later.
    EXPECT_EQ(Global::instance()->waitWindow, nullptr);
    ASSERT_TRUE(settle(before + 1));
    EXPECT_EQ(lastParams("fastJoin"), nlohmann::ordered_json::parse(R"({"id":"-1"})"));
    ASSERT_TRUE(stepUntil([] { return room() != nullptr; }));
    // The request named only -1, so the room's id is the server's choice.
    EXPECT_EQ(room()->getPartyId(), 7302);
}

TEST_F(PartyLogicTest, TheGuidePlaysItsScriptedPartyWithoutRequests) {
    Global::instance()->inGuide = true;
    ListReceiver receiver;
    logic()->setLoadParty(&receiver);
    const std::size_t before = server.requestCount();
    logic()->loadPartys(1, "");
    // No exchange is needed: in the guide the list arrives during the call itself.
    ASSERT_EQ(receiver.lists.size(), 1u);
    EXPECT_EQ(receiver.waitWindowOpen, std::vector<bool>{false}) << "the wait window closes before the hand-over";
    ASSERT_EQ(receiver.lists[0]->count(), 1u);
    const auto* scripted = static_cast<Party*>(receiver.lists[0]->objectAtIndex(0));
    EXPECT_EQ(scripted->name, "Lumivane");
    EXPECT_EQ(scripted->city, "武汉市");
    EXPECT_EQ(scripted->playerName, "Lumivane");
    EXPECT_EQ(scripted->curNum, 10);
    EXPECT_EQ(scripted->maxPlayerNumber, 99);
    EXPECT_EQ(scripted->objID, 1);
    EXPECT_EQ(scripted->isFree, 1);

    logic()->joinParty("", 1);
    // Five steps, half a second of game time, are enough since no reply has to come first.
    ASSERT_TRUE(stepUntil([] { return loading() != nullptr; }, 5));
    EXPECT_EQ(loading()->getMode(), LoadingByScene::kGuideParty);
    director()->step(0);
    EXPECT_EQ(server.requestCount(), before) << "nothing is asked of the server";
}

TEST_F(PartyLogicTest, TheBowlTakesTheKeysItIsGiven) {
    PartyLogic* bowl = logic();
    // Values arrive as strings and are stored as numbers. When both reward keys are present
    // bowlRewardItemNum wins: 30 alone gives 30, but 30 together with 2 gives 2.
    bowl->initBowlData(replyDict({{"bowlReward", "30"}}));
    EXPECT_EQ(bowl->bowlReward(), 30);
    bowl->initBowlData(replyDict({{"bowlReward", "30"}, {"bowlRewardItemNum", "2"}}));
    EXPECT_EQ(bowl->bowlReward(), 2);
    bowl->initBowlData(replyDict({{"bowlStatus", "2"},
                                  {"bowlTime", "1700000300"},
                                  {"bowlClickCount", "8"},
                                  {"bowlMaxCount", "100"},
                                  {"bowlRewardCount", "66"},
                                  {"bowlPlayerNum", "5"}}));
    EXPECT_EQ(bowl->bowlStatus(), 2);
    EXPECT_EQ(bowl->bowlTime(), 1700000300);
    EXPECT_EQ(bowl->bowlClickCount(), 8);
    EXPECT_EQ(bowl->bowlMaxCount(), 100);
    EXPECT_EQ(bowl->bowlRewardCount(), 66);
    EXPECT_EQ(bowl->bowlPlayerNum(), 5);
    EXPECT_EQ(bowl->bowlReward(), 2) << "an absent key leaves its field";

    // A click counts twice over: in the total, 8 + 3 = 11, and among those not yet reported to the
    // server. Reporting three lowers only the second count to 0.
    for (int i = 0; i < 3; ++i) bowl->bowlClick();
    EXPECT_EQ(bowl->unsentBowlClicks(), 3);
    EXPECT_EQ(bowl->bowlClickCount(), 11);
    bowl->bowlClicksReported(3);
    EXPECT_EQ(bowl->unsentBowlClicks(), 0);

    // Opening the bowl sets the status, clears the time set above and posts exactly one
    // notification.
    bowl->bowlBegin();
    EXPECT_EQ(bowl->bowlStatus(), PartyLogic::kBowlOpen);
    EXPECT_EQ(bowl->bowlTime(), 0);
    EXPECT_EQ(keptNamed("party_bowl_callback").size(), 1u);
}

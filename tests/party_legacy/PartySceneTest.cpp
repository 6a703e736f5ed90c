// The older party hub against the test party and game servers: entering, the 30 s ping, its sends and boxes, every way of leaving (once), an unanswered enter request, myLayer and its threads.
#include <gtest/gtest.h>

#include <dirent.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PartyServer.h"
#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/ui/Control.h"
#include "party/PartyPlayerObject.h"
#include "party_legacy/PartyScene.h"
#include "party_legacy/PartyTransaction.h"
#include "party_legacy/SlotMachineUiLayer.h"
#include "party_legacy/UIMemberItemLayer.h"
#include "party_legacy/UIMemberLayer.h"
#include "party_legacy/UIPartyMainLayer.h"
#include "shell/hub/Global.h"
#include "support/LegacyPartyRoom.h"
#include "support/PlayerSession.h"
#include "support/ReplyDict.h"

namespace {

int threadCount() {
    int n = 0;
    if (DIR* tasks = ::opendir("/proc/self/task")) {
        while (const dirent* entry = ::readdir(tasks)) n += entry->d_name[0] != '.';
        ::closedir(tasks);
    }
    return n;
}

class PartySceneTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_GT(party.start(), 0);
        Global* hub = Global::instance();
        hub->ownPlayer.id = 10001;
        hub->ownPlayer.nickname = "夜店老板";
        hub->ownUserId = "10001";
    }
    void TearDown() override {
        held.clear();
        PlayerSessionTest::TearDown();
        party.stop();
    }
    // A hub for that port on the running scene, drained without moving the clock until it entered.
    PartyScene* enter(int port = 0) {
        PartyScene* hub = PartyScene::createWithPartyId("127.0.0.1", port ? port : party.port(), 7301);
        director()->getRunningScene()->addChild(hub);
        held.emplace_back(hub);  // the own club's loading may take it off the stage
        if (port) return hub;
        const bool entered = pumpUntil(
            [&] {
                hub->reloadJoinMessage();
                return party.frames().size() >= 1;
            },
            10, 0);
        return entered ? hub : nullptr;
    }
    // Drains the hub and steps 0.1 s frames until pred() holds: the own club's reply may take the hub off
    // the stage, where its own timer stops.
    static bool drainUntil(PartyScene* hub, const std::function<bool()>& pred) {
        return pumpUntil(
            [&] {
                hub->reloadJoinMessage();
                return pred();
            },
            10, 0.1f);
    }
    static nlohmann::ordered_json parsed(const std::string& json) {
        return nlohmann::ordered_json::parse(json, nullptr, false);
    }
    std::string lastSent() const {
        const auto frames = party.frames();
        return frames.empty() ? std::string() : frames.back().header;
    }
    int boxesWith(const std::string& text) const {
        int n = 0;
        for (MsgBoxWin* box : childrenOf<MsgBoxWin>(director()->getRunningScene())) n += boxText(box) == text;
        return n;
    }

    PartyServer party;
    std::vector<engine::RefPtr<PartyScene>> held;
};

}  // namespace

// On connecting the hub enters the party (103) and pings every 30 s of stepped time, nothing sooner.
TEST_F(PartySceneTest, EntersThePartyAndPingsEveryThirtySeconds) {
    PartyScene* hub = enter();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(party.frames()[0].header,
              "{\n    \"m\": \"103\",\n    \"p\": {\n        \"pid\": \"7301\",\n        \"uid\": \"10001\",\n"
              "        \"uname\": \"夜店老板\"\n    }\n}");
    // Answered, so the enter request does not time out while the clock runs.
    ASSERT_TRUE(answerWithEmptyRoom(party, hub));
    for (int i = 0; i < 59; ++i) director()->step(0.5f);  // 29.5 s
    hub->sendMessage("还没到", -1);                       // a marker: a ping before it would come first
    for (int i = 0; i < 2; ++i) director()->step(0.5f);   // 30.5 s
    ASSERT_TRUE(party.waitForFrames(3, 5));
    const auto frames = party.frames();
    EXPECT_EQ(parsed(frames[1].header), parsed(R"({"m":"152","p":{"msg":"还没到","uid":"-1"}})"));
    EXPECT_EQ(frames[2].header, "{\n    \"m\": \"-1\"\n}");
    for (int i = 0; i < 60; ++i) director()->step(0.5f);  // 60.5 s
    ASSERT_TRUE(party.waitForFrames(4, 5));
    EXPECT_EQ(party.frames().size(), 4u);
    EXPECT_EQ(lastSent(), "{\n    \"m\": \"-1\"\n}");
}

// What the hub's operations and the answer boxes' notifications send.
TEST_F(PartySceneTest, SendsWhatItsOperationsAndAnswersAsk) {
    PartyScene* hub = enter();
    ASSERT_NE(hub, nullptr);
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    auto* ids = engine::Array::create();
    ids->addObject(engine::String::create("20001"));
    struct Case {
        std::function<void()> act;
        const char* sent;
    };
    const Case cases[] = {
        {[&] { hub->sendMovePoint(engine::Point(12.7f, 3.2f)); }, R"({"m":"151","p":{"op":"11","y":"3","x":"12"}})"},
        {[&] { hub->sendChairCount(9105, 1); }, R"({"m":"151","p":{"op":"12","it":"9105","pl":"1"}})"},
        {[&] { hub->sendDancePoint(engine::Point(1.9f, 2), engine::Point(3, 4.5f)); },
         R"({"m":"160","p":{"my":{"x":"1","y":"2"},"to":{"x":"3","y":"4"}}})"},
        {[&] { hub->sendMessage("你好", 20001); }, R"({"m":"152","p":{"msg":"你好","uid":"20001"}})"},
        {[&] {
             hub->sendActivity(replyDict({{"uid", "-1"}}));
         },
         R"({"m":"154","p":{"uid":"-1"}})"},
        {[&] {
             hub->sendOutToParyt(replyDict({{"id", "20001"}}));
         },
         R"({"m":"302","p":{"id":"20001"}})"},
        {[&] { centre->postNotification("Message_AddFriends_Ok"); }, R"({"m":"162","p":{"re":"1"}})"},
        {[&] { centre->postNotification("Message_AddFriends_Cancel"); }, R"({"m":"162","p":{"re":"2"}})"},
        {[&] { centre->postNotification("Message_InviteDance_Ok"); }, R"({"m":"158","p":{"re":"1"}})"},
        {[&] { centre->postNotification("Message_InviteDance_Cancal"); }, R"({"m":"158","p":{"re":"2"}})"},
        {[&] { centre->postNotification("Message_YaoqingDoujiu_Ok"); }, R"({"m":"159","p":{"re":"1"}})"},
        {[&] { centre->postNotification("Message_YaoqingDoujiu_Cancel"); }, R"({"m":"159","p":{"re":"2"}})"},
        {[&] { hub->sendInviteFriends(ids); }, R"({"m":"304","p":{"ids":["20001"]}})"},
        {[&] {
             hub->sendCloseDoujiu(nullptr);  // no dice window: nothing
             hub->addChild(engine::Node::create(), 0, PartyScene::kDiceTag);
             hub->sendCloseDoujiu(nullptr);
         },
         R"({"m":"203"})"},
    };
    std::size_t count = party.frames().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        c.act();
        ASSERT_TRUE(party.waitForFrames(++count, 5));
        EXPECT_EQ(party.frames().size(), count);
        EXPECT_EQ(parsed(lastSent()), parsed(c.sent));
    }
    EXPECT_EQ(hub->getChildByTag(PartyScene::kDiceTag), nullptr) << "203 closes the dice window";
    EXPECT_NE(findLabel(scene(), "老板，您已成功发出邀请。"), nullptr);
}

// A gift asks first, in the words of its kind; OK sends 170 {"to", "code"}, Cancel nothing.
TEST_F(PartySceneTest, AGiftIsConfirmedInTheWordsOfItsKind) {
    PartyScene* hub = enter();
    ASSERT_NE(hub, nullptr);
    const std::pair<int, const char*> gifts[] = {{1, "确定要送玫瑰花给对方吗"},
                                                 {2, "确定要送奢侈品给对方吗"},
                                                 {3, "确定要送豪车给对方吗"},
                                                 {4, "确定要送别墅给对方吗"},
                                                 {5, "确定要送玫瑰花给对方吗"}};
    std::size_t count = party.frames().size();
    for (const auto& [code, text] : gifts) {
        SCOPED_TRACE(code);
        hub->onGive(20001, code);
        MsgBoxWin* box = lastBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(boxText(box), text);
        if (code == 3) {
            box->on_back_click(nullptr, engine::kControlEventTouchUpInside);
            continue;
        }
        box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        ASSERT_TRUE(party.waitForFrames(++count, 5));
        EXPECT_EQ(parsed(lastSent()),
                  parsed(R"({"m":"170","p":{"to":"20001","code":")" + std::to_string(code) + R"("}})"));
    }
    director()->step(0);
    EXPECT_EQ(party.frames().size(), count) << "the refused gift sent nothing";
}

// However the hub ends, it goes back to the own club once; only a loss before leaving shows the box.
TEST_F(PartySceneTest, EveryEndLeavesForTheOwnClubOnce) {
    PartyServer closed;
    const int nothingListens = closed.start();
    closed.stop();
    struct Case {
        const char* what;
        std::function<PartyScene*()> end;
        bool box;
    };
    const Case cases[] = {
        {"put out: 302 answered by 303, then the server closes",
         [&] {
             PartyScene* hub = enter();
             party.send(PartyServer::serverFrame(302, R"({"id":"10001"})"));
             drainUntil(hub, [&] { return party.frames().size() >= 2; });
             EXPECT_EQ(parsed(lastSent()), parsed(R"({"m":"303","p":{"id":"10001"}})"));
             party.closeClient();
             return hub;
         },
         false},
        {"home: 104, then the server closes",
         [&] {
             PartyScene* hub = enter();
             hub->goHome();
             party.waitForFrames(2, 5);
             EXPECT_EQ(lastSent(), "{\n    \"m\": \"104\"\n}");
             party.closeClient();
             return hub;
         },
         false},
        {"never connected", [&] { return enter(nothingListens); }, false},
        {"lost",
         [&] {
             PartyScene* hub = enter();
             party.closeClient();
             return hub;
         },
         true},
    };
    // The put-out case goes first: the club loading a case starts clears the put-out flag when it gets there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Global::instance()->kickedOutOfParty = false;
        Global::instance()->legacyPartyConnectFailed = false;
        party.clearFrames();
        const std::size_t loads = server.requestsNamed("getPlayer").size();
        // Held: the own club's reply may replace the scene under it.
        engine::RefPtr<PartyScene> hub(c.end());
        ASSERT_NE(hub.get(), nullptr);
        const char* network = "老板,您的网络出故障,请重新尝试!";
        ASSERT_TRUE(drainUntil(
            hub.get(), [&] { return boxesWith(network) > 0 || server.requestsNamed("getPlayer").size() > loads; }));
        for (int i = 0; i < 30; ++i) hub->reloadJoinMessage();  // every later drain
        EXPECT_EQ(boxesWith(network), c.box ? 1 : 0) << "the loss is told once";
        if (c.box) {
            EXPECT_EQ(server.requestsNamed("getPlayer").size(), loads) << "the box waits for its OK";
            // Counted before the click: the request may reach the server before the click returns.
            const std::size_t before = server.requestCount();
            lastBox()->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
            ASSERT_TRUE(server.waitForRequests(before + 1));
        }
        ASSERT_TRUE(drainUntil(hub.get(), [&] { return server.requestsNamed("getPlayer").size() > loads; }));
        for (int i = 0; i < 10; ++i) hub->reloadJoinMessage();
        EXPECT_EQ(server.requestsNamed("getPlayer").size() - loads, 1u) << "the own club, once";
        EXPECT_EQ(server.requestsNamed("getPlayer").back().params(), parsed(R"({"id":"10001"})"));
        EXPECT_FALSE(hub->getClient()->getSocket().isOpen());
        EXPECT_EQ(Global::instance()->legacyPartyConnectFailed, std::string(c.what) == "never connected");
        hub->removeFromParent();
        ASSERT_TRUE(party.waitForClientGone(5));
    }
}

// A party server that takes the connection and never answers the enter request: at 15 s of the director's
// time the connection is ended and told as lost (the network box, whose OK leads to the own club); not sooner.
TEST_F(PartySceneTest, AnEnterRequestUnansweredForFifteenSecondsIsALostConnection) {
    const char* network = "老板,您的网络出故障,请重新尝试!";
    engine::RefPtr<PartyScene> hub(enter());
    ASSERT_NE(hub.get(), nullptr);
    const std::size_t loads = server.requestsNamed("getPlayer").size();
    for (int i = 0; i < 149; ++i) director()->step(0.1f);  // 14.9 s
    EXPECT_EQ(boxesWith(network), 0) << "still waiting at 14.9 s";
    EXPECT_TRUE(hub->getClient()->isConnected());
    for (int i = 0; i < 2; ++i) director()->step(0.1f);  // 15.1 s
    EXPECT_EQ(boxesWith(network), 1) << "lost at 15 s";
    EXPECT_FALSE(hub->getClient()->isConnected());
    ASSERT_TRUE(party.waitForClientGone(5)) << "the connection is ended";
    for (int i = 0; i < 30; ++i) director()->step(0.1f);
    EXPECT_EQ(boxesWith(network), 1) << "told once";
    EXPECT_EQ(server.requestsNamed("getPlayer").size(), loads) << "the box waits for its OK";
    lastBox()->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(drainUntil(hub.get(), [&] { return server.requestsNamed("getPlayer").size() > loads; }));
    EXPECT_EQ(server.requestsNamed("getPlayer").back().params(), parsed(R"({"id":"10001"})"));
}

// myLayer is the newest live hub and null once it is gone; no thread outlives a hub.
// The open member list follows the guests as they come and go; while it is open the slot machine waits.
TEST_F(PartySceneTest, TheOpenMemberListFollowsTheGuestsAndHoldsBackTheSlotMachine) {
    engine::RefPtr<PartyScene> hub(PartyScene::create());
    ASSERT_NE(hub.get(), nullptr);
    auto* overlay = dynamic_cast<UIPartyMainLayer*>(hub->getUILayer());
    ASSERT_NE(overlay, nullptr);
    overlay->onMemberButtonClicked();
    auto* list = dynamic_cast<UIMemberLayer*>(overlay->getChildByTag(UIPartyMainLayer::kMemberListTag));
    ASSERT_NE(list, nullptr);
    const auto listed = [&] { return childrenOf<UIMemberItemLayer>(list->rows()).size(); };
    hub->addPlayersAry(PartyPlayerObject::create(replyDict({{"uid", "20001"}, {"name", "甲"}})));
    EXPECT_EQ(listed(), 1u);
    hub->addPlayersAry(PartyPlayerObject::create(replyDict({{"uid", "20002"}, {"name", "乙"}})));
    EXPECT_EQ(listed(), 2u);
    hub->removePlayersAry(20001);
    EXPECT_EQ(listed(), 1u);

    hub->openLaohuji();
    EXPECT_TRUE(childrenOf<SlotMachineUiLayer>(hub.get()).empty());
    list->onCloseButtonClicked();
    hub->openLaohuji();
    EXPECT_EQ(childrenOf<SlotMachineUiLayer>(hub.get()).size(), 1u);
}

TEST_F(PartySceneTest, MyLayerFollowsTheLiveHubsAndNoThreadOutlivesThem) {
    EXPECT_EQ(PartyScene::myLayer(), nullptr);
    const int before = threadCount();
    engine::RefPtr<PartyScene> first(enter());
    ASSERT_NE(first.get(), nullptr);
    EXPECT_EQ(PartyScene::myLayer(), first.get());
    engine::RefPtr<PartyScene> second(PartyScene::create());
    ASSERT_NE(second.get(), nullptr);
    EXPECT_EQ(PartyScene::myLayer(), second.get());
    EXPECT_GT(threadCount(), before);

    // Guests are listed once by id.
    first->addPlayersAry(PartyPlayerObject::create(replyDict({{"uid", "20001"}, {"name", "甲"}})));
    first->addPlayersAry(PartyPlayerObject::create(replyDict({{"uid", "20001"}, {"name", "乙"}})));
    ASSERT_EQ(first->getPlayersAry()->count(), 1u);
    EXPECT_EQ(first->getPlayer(20001)->name, "甲");
    first->removePlayersAry(20001);
    EXPECT_EQ(first->getPlayersAry()->count(), 0u);

    first->removeFromParent();
    first = nullptr;
    held.clear();
    director()->step(0);
    EXPECT_EQ(PartyScene::myLayer(), second.get()) << "the older hub going leaves the newer one";
    EXPECT_EQ(threadCount(), before) << "the hub's client waited for its threads";
    ASSERT_TRUE(party.waitForClientGone(5));
    second = nullptr;
    director()->step(0);
    EXPECT_EQ(PartyScene::myLayer(), nullptr);
}

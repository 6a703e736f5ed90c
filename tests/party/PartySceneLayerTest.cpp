// The party room against the bundled party server's room mode: waiting, announcing, pings, the sends, the back key, leaving by every road, a lost, failed or silent connection, a full room and the voice files kept.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "PartyServer.h"
#include "club/Building.h"
#include "club/GameScene.h"
#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "net/ReplyValues.h"
#include "party/PartyItemLayer.h"
#include "party/PartyItemObject.h"
#include "party/PartyLogic.h"
#include "party/PartyMainWin.h"
#include "party/PartyMapLayer.h"
#include "party/PartyPlayerObject.h"
#include "party/PartySceneLayer.h"
#include "party/PartyTran.h"
#include "shell/hub/Global.h"
#include "social/Neighbor.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"
#include "support/ReplyDict.h"

namespace {

// Linux lists one numeric folder per thread of the process under /proc/self/task, so counting the
// entries that don't start with a dot ("." and ".." do) gives the number of live threads. The
// result is 0 when the folder can't be opened.
int threadCount() {
    int n = 0;
    if (DIR* tasks = ::opendir("/proc/self/task")) {
        while (const dirent* entry = ::readdir(tasks)) n += entry->d_name[0] != '.';
        ::closedir(tasks);
    }
    return n;
}

// Joins the player session's own server, used through server, with a local party server, so a test
// can compare what the room shows with the frames and requests that reached either side. Helpers
// that wait run the director meanwhile; those that read frames or requests only look at what has
// already arrived, so a test has to wait for the arrival first.
class PartySceneLayerTest : public PlayerSessionTest {
protected:
    // The order matters: the base class comes first because its server is used here, room mode is
    // switched on before the party server starts, and the port is known only once start() has
    // returned it.
    void SetUp() override {
        PlayerSessionTest::SetUp();
        party.enableRoom();
        ASSERT_GT(party.start(), 0);
        server.setPartyServer("127.0.0.1", party.port());
        Global* hub = Global::instance();
        hub->ownPlayer.id = 10001;
        hub->ownPlayer.nickname = "夜店老板";
        hub->ownUserId = "10001";
        // The player counts as being in a party before a room opens; the lost-connection test
        // relies on this to see the flag fall to false.
        hub->inParty = true;
    }
    // The session is taken down while the party server still runs, so a room left open at the end
    // of a test keeps its peer until then.
    void TearDown() override {
        PlayerSessionTest::TearDown();
        party.stop();
    }

    // A party scene on that port, running; the room on it.
    PartySceneLayer* openRoom(int port) {
        engine::Scene* scene = PartySceneLayer::getPartyScene("127.0.0.1", port, 7301);
        director()->replaceScene(scene);
        // A step of zero seconds gives the director the frame it needs to switch scenes without
        // moving any timer on, so the 15 s and 5 s clocks are still at their start when the room
        // is returned.
        director()->step(0);
        return PartySceneLayer::getLayer();
    }
    // Steps 0.1 s frames (the room's timers run) until pred() holds; network bound by real time.
    static bool playUntil(const std::function<bool()>& pred) { return pumpUntil(pred, 10, 0.1f); }
    // Steps sixtieths: an answer that takes long in real time must not meet the room's 15 s time-out first.
    static bool waitUntil(const std::function<bool()>& pred) { return pumpUntil(pred, 20, 1 / 60.f); }
    // The party messages the client sent, by their "m", in order.
    std::vector<std::string> sentIds() const {
        // One entry per frame, in order of arrival: a header that doesn't parse, or has no "m",
        // becomes "?" instead of being dropped, so front() and back() still mean the first and
        // last frame. Passing false to parse turns a syntax error into a discarded value rather
        // than an exception.
        std::vector<std::string> ids;
        for (const PartyServer::Frame& f : party.frames()) {
            const nlohmann::ordered_json header = nlohmann::ordered_json::parse(f.header, nullptr, false);
            ids.push_back(header.is_object() ? header.value("m", "?") : "?");
        }
        return ids;
    }
    // Searches from the newest frame back. A message without "p" gives an empty object and an id
    // that was not sent gives null, so the two can be told apart. Key order survives in
    // ordered_json and counts when two objects are compared, so the tests that use this also fix
    // the order in which the client writes its keys.
    nlohmann::ordered_json lastPayload(const std::string& id) const {
        // The list is taken once, so that rbegin and rend belong to the same container.
        const auto frames = party.frames();
        for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
            const nlohmann::ordered_json header = nlohmann::ordered_json::parse(it->header, nullptr, false);
            if (header.is_object() && header.value("m", "") == id)
                return header.value("p", nlohmann::ordered_json::object());
        }
        return nullptr;
    }
    // The room on screen, entered: connected, announced and answered.
    PartySceneLayer* enteredRoom() {
        PartySceneLayer* room = openRoom(party.port());
        // The layer is compared before isEntered() is called: a room that fails while waiting is
        // removed, and its pointer must not be followed after that. On failure or time-out the
        // caller gets null and has to check for it.
        if (!room || !waitUntil([room] { return PartySceneLayer::getLayer() == room && room->isEntered(); }))
            return nullptr;
        return room;
    }
    // Gives a null value when no request of that name was made, which equals no parameter object.
    nlohmann::ordered_json lastParamsOf(const char* name) const {
        const auto sent = server.requestsNamed(name);
        return sent.empty() ? nlohmann::ordered_json() : sent.back().params();
    }
    // Presses OK on the newest box until none is left. The loop ends only because each press
    // removes that box from what lastBox() finds; the step afterwards lets the director act on the
    // presses.
    static void closeBoxes() {
        while (MsgBoxWin* box = lastBox()) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        director()->step(0);
    }

    PartyServer party;
};

}  // namespace

TEST_F(PartySceneLayerTest, TheRoomWaitsOnItsPictureThenAnnouncesThePlayerAndEnters) {
    // Nothing answers yet: the party server holds back until the room has shown its waiting picture.
    PartySceneLayer* room = openRoom(party.port());
    // openRoom() has run just one frame of zero seconds, so what is checked from here to the wait
    // is the room before its entry.
    ASSERT_NE(room, nullptr);
    auto* cover = dynamic_cast<engine::LayerColor*>(room->getChildByTag(PartySceneLayer::kWaitingCoverTag));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getZOrder(), 101);
    EXPECT_EQ(cover->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(cover->getOpacity(), 255);
    auto* picture = dynamic_cast<engine::Sprite*>(room->getChildByTag(PartySceneLayer::kWaitingPictureTag));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getZOrder(), 101);
    // Anchor and position together centre the picture: in a window 960 wide its middle lies at x =
    // 480.
    EXPECT_EQ(picture->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    const engine::Size win = director()->getWinSize();
    EXPECT_EQ(picture->getPosition(), engine::Point(win.width / 2, win.height / 2));
    // There is no HUD while waiting, so code that runs before the entry has to expect null here.
    EXPECT_EQ(room->getPartyMainWin(), nullptr);

    ASSERT_TRUE(waitUntil([room] { return room->isEntered(); }));
    EXPECT_EQ(sentIds().front(), "103");
    // The pid is the number openRoom() passed to the scene; uid and uname come from the hub values
    // set in SetUp. Numbers travel as strings.
    EXPECT_EQ(lastPayload("103"), nlohmann::ordered_json::parse(R"({"pid":"7301","uid":"10001","uname":"夜店老板"})"));
    EXPECT_EQ(room->getChildByTag(PartySceneLayer::kWaitingCoverTag), nullptr);
    EXPECT_EQ(room->getChildByTag(PartySceneLayer::kWaitingPictureTag), nullptr);
    // The player and the seated guest 20001, who already has an "it" of 9105 from the enter reply.
    ASSERT_EQ(room->getMembers()->count(), 2u);
    ASSERT_NE(room->getPartyPlayerObjectForId(20001), nullptr);
    EXPECT_EQ(room->getPartyPlayerObjectForId(20001)->it, 9105);
    EXPECT_EQ(PartyLogic::create()->bowlPlayerNum(), 5);

    // A newcomer and a leaver change the members.
    ASSERT_TRUE(party.push(105, R"({"uid":"20640","name":"夜猫子","op":"11"})"));
    // The wait for three has to come before the leaver is pushed. The count is two at the start,
    // so without it the later wait for two would hold at once and prove nothing.
    ASSERT_TRUE(playUntil([room] { return room->getMembers()->count() == 3; }));
    ASSERT_TRUE(party.push(106, R"({"uid":"20001"})"));
    ASSERT_TRUE(playUntil([room] { return room->getMembers()->count() == 2; }));
    EXPECT_EQ(room->getPartyPlayerObjectForId(20001), nullptr);
}

TEST_F(PartySceneLayerTest, TheFirstAnswerPutsUpTheHudOverTheMapWhichSendsAndHearsTheChat) {
    // The key ends in the player's id from SetUp, and the value is stored before the room opens so
    // that it is there when the HUD is built.
    engine::UserDefault::getInstance()->setBoolForKey("isGuide_10001", true);
    Global::instance()->serverTime = 1700000000;
    PartySceneLayer* room = enteredRoom();
    ASSERT_NE(room, nullptr);
    PartyMainWin* hud = room->getPartyMainWin();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getParent(), room);
    EXPECT_EQ(hud->getZOrder(), 9998);
    ASSERT_NE(room->getMapLayer(), nullptr);
    EXPECT_LT(room->getMapLayer()->getZOrder(), hud->getZOrder());
    // 108 names the party: its number, host and two hours left; not a system party, so no bowl.
    ASSERT_TRUE(playUntil([hud] { return hud->label("lab_PartyID")->getString() == "No.7301"; }));
    EXPECT_EQ(hud->label("lab_PartyCreater")->getString(), "房主:阿杰");
    EXPECT_EQ(hud->label("lab_PartyLeftTime")->getString(), "02:00:00");
    EXPECT_FALSE(hud->getBowlPanel()->isVisible());

    // A line typed in the HUD goes out as 152 and comes back as the HUD's first record.
    hud->on_btn_Chat();
    hud->getEditBox()->setText("大家好");
    hud->on_btn_Send();
    // The record appears only after the line has gone to the server and come back, so by now the
    // 152 frame is among those lastPayload() can read.
    ASSERT_TRUE(playUntil([hud] { return hud->getChatHistory()->count() == 1; }));
    // The uid "-1" addresses the whole room, which the record below shows as its "to" text.
    EXPECT_EQ(lastPayload("152"), nlohmann::ordered_json::parse(R"({"msg":"大家好","uid":"-1"})"));
    auto* record = static_cast<engine::Dictionary*>(hud->getChatHistory()->objectAtIndex(0));
    EXPECT_EQ(record->valueForKey("from")->getString(), "我");
    EXPECT_EQ(record->valueForKey("to")->getString(), "所有人");
    EXPECT_EQ(record->valueForKey("msg")->getString(), "大家好");
    EXPECT_EQ(room->getNewChatCount(), 0);
    EXPECT_TRUE(hud->getNewChatIndicator()->isVisible());

    // Quitting from the HUD says 104 and asks for the own record.
    const std::size_t loads = server.requestsNamed("getPlayer").size();
    hud->on_btn_QuitParty();
    // The layer is gone as soon as the click returns, with no director step between, so neither
    // room nor hud may be used from here on.
    EXPECT_EQ(PartySceneLayer::getLayer(), nullptr);
    // Once the server has seen the connection close, no further frame can arrive, so back() below
    // really is the last message.
    ASSERT_TRUE(party.waitForClientGone(5));
    EXPECT_EQ(sentIds().back(), "104");
    ASSERT_TRUE(playUntil([&] { return server.requestsNamed("getPlayer").size() > loads; }));
}

TEST_F(PartySceneLayerTest, TheBowlOnTheMapDrivesTheHudsBowlPanel) {
    engine::UserDefault::getInstance()->setBoolForKey("isGuide_10001", true);
    PartySceneLayer* room = enteredRoom();
    ASSERT_NE(room, nullptr);
    // The party's details arrive after the entry and describe a party that is not a system one,
    // which hides the panel. Waiting for them keeps a late arrival from hiding it again after the
    // bowl is placed.
    ASSERT_TRUE(playUntil([room] { return room->getPartyInfo() != nullptr; }));
    PartyMainWin* hud = room->getPartyMainWin();
    ASSERT_NE(hud, nullptr);
    PartyLogic* bowl = PartyLogic::create();
    // The texts below come from these values: 5 is the number of people named in the waiting text,
    // 300 the prize in coins, and 200 the click that wins, with 50 made so far.
    bowl->initBowlData(replyDict({{"bowlStatus", "1"},
                                  {"bowlPlayerNum", "5"},
                                  {"bowlRewardCount", "200"},
                                  {"bowlClickCount", "50"},
                                  {"bowlReward", "300"}}));
    // adopt() takes over the reference made by new, and the RefPtr keeps the building alive for
    // the test body while the item is given a raw pointer.
    engine::RefPtr<Building> build = engine::adopt(new Building());
    build->id = 9300;
    // Both codes are set to the bowl's, which is what makes the item created from this building a
    // bowl with its own button.
    build->code = build->config.code = PartyItemObject::kBowlCode;
    build->config.skincode = "sk_ch05";
    PartyItemObject* item = PartyItemObject::create(build.get());
    ASSERT_NE(item, nullptr);
    PartyMapLayer::myLayer()->getPartyItemLayer()->addChild(item);
    // Placed: the panel shows the status the service holds.
    EXPECT_TRUE(hud->getBowlPanel()->isVisible());
    EXPECT_EQ(hud->label("lab_LeftTime")->getString(), "派对人数不足5人");
    EXPECT_EQ(hud->label("lab_PrizeCount")->getString(), "300 金币");

    auto* center = engine::NotificationCenter::getInstance();
    // A reply may carry only some of the fields: the rest keep their earlier values, which is why
    // the text still names the 200th click. The new status reaches the HUD through the
    // notification posted next.
    bowl->initBowlData(replyDict({{"bowlStatus", "3"}}));
    center->postNotification("party_bowl_callback");
    EXPECT_EQ(hud->getBowlStatus(), 3);
    EXPECT_EQ(hud->label("lab_LeftTime")->getString(), "点击第200次中奖");
    // A click's answer: the count shown follows.
    bowl->initBowlData(replyDict({{"bowlClickCount", "150"}}));
    center->postNotification("party_itemobject_click_drop", engine::Dictionary::create());
    // With 50 of 200 clicks the panel named the winning click; with 150 of 200 it says that the
    // draw is near.
    EXPECT_EQ(hud->label("lab_LeftTime")->getString(), "即将开奖");

    // Not a system party: the panel goes and the bowl takes no clicks.
    auto* button = dynamic_cast<engine::ControlButton*>(item->getChildByTag(PartyItemObject::kBowlButtonTag));
    ASSERT_NE(button, nullptr);
    // Checked first, so that the disabled button below is shown to be the work of setPartyInfo()
    // and not its state from the start.
    EXPECT_TRUE(button->isEnabled());
    room->setPartyInfo(replyDict({{"pid", "7301"}, {"system", "0"}}));
    EXPECT_FALSE(hud->getBowlPanel()->isVisible());
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(PartySceneLayerTest, PingsCarryTheBowlClicksEveryFiveSeconds) {
    // Starts before the room opens, so the log holds the first ping as well.
    testsupport::LogCapture log;
    PartySceneLayer* room = enteredRoom();
    ASSERT_NE(room, nullptr);
    // Pings are counted where they are sent: the server sees them later, while the director runs on.
    auto pingsSent = [&] {
        // Counts from the start of the capture, so the number only grows: 1 after the first ping,
        // 2 after the second.
        int n = 0;
        for (const auto& line : log.lines()) n += line.text == "party: sent -1";
        return n;
    };
    // The first ping comes five seconds after the connection; the clicks go with the next.
    ASSERT_TRUE(playUntil([&] { return pingsSent() == 1; }));
    // Two frames are the announcement and the first ping. Both must have arrived before the count
    // is taken below, or before + 1 could be met by the first ping instead of the second.
    ASSERT_TRUE(party.waitForFrames(2, 5));
    EXPECT_EQ(lastPayload("-1"), nlohmann::ordered_json::parse(R"({"p":"ping"})"));
    const std::size_t before = party.frames().size();
    // The clicks are counted in state that create() shares between calls, so those made here are
    // the ones the room's next ping picks up.
    for (int i = 0; i < 3; ++i) PartyLogic::create()->bowlClick();
    int steps = 0;
    while (pingsSent() == 1 && steps < 60) {
        director()->step(0.1f);
        ++steps;
    }
    // Five seconds in steps of 0.1 s are 50 steps. One more is allowed because 0.1 has no exact
    // binary form and the running sum may fall just short of 5 at the 50th.
    EXPECT_GE(steps, 50) << "no ping before five seconds";
    EXPECT_LE(steps, 51) << "the next ping at five seconds";
    ASSERT_TRUE(party.waitForFrames(before + 1, 5));
    // The key appears only when there are clicks to report; the first ping had none and left it
    // out.
    EXPECT_EQ(lastPayload("-1"), nlohmann::ordered_json::parse(R"({"p":"ping","clickCount":"3"})"));
    // Sending the clicks clears them, so they are not counted a second time by a later ping.
    EXPECT_EQ(PartyLogic::create()->unsentBowlClicks(), 0);
}

TEST_F(PartySceneLayerTest, TheRoomSendsWhatTheMapTheHudAndItsWindowsAsk) {
    PartySceneLayer* room = enteredRoom();
    ASSERT_NE(room, nullptr);
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "speech.amr";
    // The recording that sendVoiceChat() sends further down; it has to exist before that message
    // goes out.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(path, "#!AMR\nvoice"));
    struct Case {
        const char* id;
        std::function<void()> send;
        const char* payload;
    };
    auto* center = engine::NotificationCenter::getInstance();
    // Some cases call the room directly and others post a notification, which shows that the room
    // listens for those names itself. A position is cut to whole numbers, not rounded: x = 12.7
    // goes out as "12" and y = 3.2 as "3".
    const Case cases[] = {
        {"151", [room] { room->sendMove(engine::Point(12.7f, 3.2f)); }, R"({"op":"11","x":"12","y":"3"})"},
        {"151", [room] { room->sendSit(9105, 1); }, R"({"op":"12","it":"9105","pl":"1"})"},
        {"152", [room] { room->sendChatMessage(-1, "大家好"); }, R"({"msg":"大家好","uid":"-1"})"},
        {"155",
         [center] {
             center->postNotification("party_buy_drink", replyDict({{"c", "beer"}, {"t", "0"}}));
         },
         R"({"c":"beer","t":"0"})"},
        {"161", [room] { room->sendAddFriend(30303); }, R"({"uid":"30303"})"},
        {"162", [center] { center->postNotification("party_msg_add_friend_yes"); }, R"({"re":"1"})"},
        {"162", [center] { center->postNotification("party_msg_add_friend_no"); }, R"({"re":"2"})"},
        {"304",
         [room] {
             room->sendInvite(replyDict({{"ids", "20001"}, {"msg", "来"}}));
         },
         R"({"ids":"20001","msg":"来"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        // The count is taken before the send and one more frame is awaited after it, so back() and
        // lastPayload() read this case's message and not that of the case before, which may have
        // the same id.
        const std::size_t before = party.frames().size();
        c.send();
        ASSERT_TRUE(party.waitForFrames(before + 1, 5));
        EXPECT_EQ(sentIds().back(), c.id);
        EXPECT_EQ(lastPayload(c.id), nlohmann::ordered_json::parse(c.payload));
    }

    // The voice message goes half a second later, with the recording.
    const std::size_t before = party.frames().size();
    room->sendVoiceChat(2.5f, -1);
    for (int i = 0; i < 4; ++i) director()->step(0.1f);
    EXPECT_EQ(party.frames().size(), before) << "not before half a second";
    // The fifth step of 0.1 s brings the time since the call to 0.5 s.
    director()->step(0.1f);
    ASSERT_TRUE(party.waitForFrames(before + 1, 5));
    // Compared as text, not parsed, so the layout counts too: four spaces of indent, and the
    // length written with six decimals, 2.5 becoming "2.500000".
    EXPECT_EQ(party.frames().back().header,
              "{\n    \"m\": \"178\",\n    \"p\": {\n        \"from\": \"10001\",\n        \"to\": \"-1\",\n"
              "        \"vt\": \"2.500000\"\n    }\n}");
    // The body holds the recording's bytes unchanged, outside the JSON header.
    EXPECT_EQ(party.frames().back().body, "#!AMR\nvoice");

    // A friend already: a box, and nothing sent.
    engine::RefPtr<Neighbor> friendOf = engine::adopt(Neighbor::create(replyDict({{"id", "20001"}})));
    // The table is keyed by the player id as a number, the same 20001 that is passed to
    // sendAddFriend() below.
    PlayerLogic::create()->friendTable.setObject(friendOf.get(), 20001);
    // Bytes are compared rather than frames, so even part of a message would show up.
    const std::size_t written = party.receivedBytes().size();
    room->sendAddFriend(20001);
    EXPECT_EQ(boxText(lastBox()), "对方已经是您的好友");
    for (int i = 0; i < 3; ++i) director()->step(0.1f);
    EXPECT_EQ(party.receivedBytes().size(), written);
}

TEST_F(PartySceneLayerTest, TheBackKeyOffersToQuitTheGameNotTheParty) {
    PartySceneLayer* room = enteredRoom();
    ASSERT_NE(room, nullptr);
    // Watching starts before the key is pressed, so a post made at any later moment is recorded.
    watch("EXIT_GAME");
    room->keyBackClicked();
    MsgBoxWin* box = lastBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(boxText(box), "是否退出Lumivane？");
    // The box is dismissed with its back button, which declines: no exit is posted and the
    // connection stays up.
    box->on_back_click(nullptr, engine::kControlEventTouchUpInside);
    director()->step(0);
    EXPECT_TRUE(posts().empty());
    EXPECT_EQ(PartySceneLayer::getLayer(), room);
    EXPECT_TRUE(room->getClient()->isConnected());
}

// However the room is left, 104 goes last, the connection closes, no thread is left and no ping follows.
TEST_F(PartySceneLayerTest, LeavingByAnyRoadSays104AndClosesTheConnection) {
    struct Case {
        const char* road;
        std::function<void(PartySceneLayer*)> leave;
        // True for the quit button alone: the other roads lead on to another scene or party and do
        // not have the request checked.
        bool loadsOwnRecord;
    };
    const Case cases[] = {
        {"the quit button", [](PartySceneLayer* room) { room->sendExitParty(); }, true},
        {"a quick join", [](PartySceneLayer*) { PartyLogic::create()->fastJoin(7301); }, false},
        {"an invitation",
         [](PartySceneLayer*) {
             engine::NotificationCenter::getInstance()->postNotification(
                 "PARTYINVITE", replyDict({{"id", "31"}, {"partyID", "7302"}}));
         },
         false},
        {"the scene replaced", [](PartySceneLayer*) { director()->replaceScene(engine::Scene::create()); }, false},
    };
    // The HTTP client's worker starts with the first request; it is there before the rooms are.
    ASSERT_TRUE(exchange([] { PartyLogic::create()->loadPartys(1, ""); }));
    const int threads = threadCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        // Frames of the previous road are dropped, so the last 104 found below belongs to this
        // one.
        party.clearFrames();
        const std::size_t loads = server.requestsNamed("getPlayer").size();
        PartySceneLayer* room = enteredRoom();
        ASSERT_NE(room, nullptr);
        c.leave(room);
        // Some roads remove the room at once and others need the director to run first; waiting on
        // the layer covers both, and c.leave's room pointer is not used afterwards.
        ASSERT_TRUE(playUntil([] { return PartySceneLayer::getLayer() == nullptr; })) << "the room went";
        ASSERT_TRUE(party.waitForClientGone(5));
        EXPECT_EQ(sentIds().back(), "104");
        EXPECT_EQ(lastPayload("104"), nlohmann::ordered_json::parse(R"({"p":"exit"})"));
        EXPECT_EQ(threadCount(), threads) << "no receive thread outlives its room";
        if (c.loadsOwnRecord) {
            // The comparison adds 1 while the request is still to come and 0 once it is there.
            // With 7 requests so far and none of them new, it waits for the 8th; if the new one is
            // already among the 7, it returns at once.
            ASSERT_TRUE(
                server.waitForRequests(server.requestCount() + (server.requestsNamed("getPlayer").size() == loads)));
            EXPECT_EQ(server.requestsNamed("getPlayer").size() - loads, 1u) << "the own record is asked for";
            const std::size_t sent = party.frames().size();
            // Sixty steps of 0.1 s make six seconds, longer than the five between pings, so a
            // timer left running would have sent one.
            for (int i = 0; i < 60; ++i) director()->step(0.1f);
            EXPECT_EQ(party.frames().size(), sent) << "no ping after leaving";
        }
        // The next party's loading goes no further.
        director()->replaceScene(engine::Scene::create());
        director()->step(0);
        // Lets this road's requests finish, so that they are not mixed into the next road's
        // counts.
        ASSERT_TRUE(settle(server.requestCount()));
    }
}

// A connection lost, or never made, takes the player back to the club with the network box, once.
TEST_F(PartySceneLayerTest, NoConnectionTakesThePlayerBackToTheClubOnce) {
    // Starting and stopping a server yields a port number that was free a moment ago and has no
    // listener now, so connecting to it fails.
    PartyServer closed;
    const int nothingListens = closed.start();
    closed.stop();
    PartyServer silent;  // takes the connection and the announcement, and answers nothing
    ASSERT_GT(silent.start(), 0);
    struct Case {
        const char* what;
        // The pointer returned only says that the room was opened. The room may already be gone by
        // then, so the loop below compares it with null and does not follow it.
        std::function<PartySceneLayer*()> open;
    };
    const Case cases[] = {
        {"lost",
         [&] {
             PartySceneLayer* room = enteredRoom();
             if (room) party.closeClient();
             return room;
         }},
        {"never made", [&] { return openRoom(nothingListens); }},
        {"the announcement unanswered for 15 s",
         [&]() -> PartySceneLayer* {
             // The counter is read before the room opens, so growth beyond it marks the
             // announcement. Timing from that frame leaves out however long the connection took.
             const std::uint64_t written = PartyTran::bytesWritten();
             PartySceneLayer* room = openRoom(silent.port());
             // The clock counts from the frame in which the announcement went out.
             if (!room || !playUntil([&] { return PartyTran::bytesWritten() > written; })) return nullptr;
             for (int i = 0; i < 149; ++i) director()->step(0.1f);  // 14.9 s
             EXPECT_EQ(PartySceneLayer::getLayer(), room) << "still waiting at 14.9 s";
             EXPECT_NE(room->getChildByTag(PartySceneLayer::kWaitingPictureTag), nullptr);
             // Two steps, not one: the limit of 15.0 s is passed clearly at 15.1 s, whatever small
             // error the sum of the 0.1 s steps carries.
             for (int i = 0; i < 2; ++i) director()->step(0.1f);  // 15.1 s
             EXPECT_EQ(PartySceneLayer::getLayer(), nullptr) << "gone at 15 s";
             return room;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t loads = server.requestsNamed("getPlayer").size();
        ASSERT_NE(c.open(), nullptr);
        // The loading scene on the way shows the network box (it goes with that scene).
        std::set<MsgBoxWin*> networkBoxes;
        // The scenes change while this runs, so boxes are gathered on each pass, before the check
        // for the club. A set of pointers counts a box seen in many frames once, and a second box
        // would raise the size to 2.
        ASSERT_TRUE(playUntil([&] {
            for (MsgBoxWin* box : childrenOf<MsgBoxWin>(director()->getRunningScene()))
                if (boxText(box) == "老板,您的网络出故障,请重新尝试!") networkBoxes.insert(box);
            return dynamic_cast<GameScene*>(director()->getRunningScene()) != nullptr;
        })) << "back in the club";
        EXPECT_EQ(networkBoxes.size(), 1u);
        EXPECT_EQ(server.requestsNamed("getPlayer").size() - loads, 1u) << "the own record, once";
        EXPECT_EQ(lastParamsOf("getPlayer"), nlohmann::ordered_json::parse(R"({"id":"10001"})"));
        EXPECT_FALSE(Global::instance()->inParty);
        EXPECT_FALSE(Global::instance()->partyNetworkFailure) << "the loading scene told the player";
        closeBoxes();
        // SetUp runs once per test, not per case, so the flag the failure cleared is raised again
        // for the next one.
        Global::instance()->inParty = true;
    }
}

// A full room's enter reply (500 guests, well past 64 KiB) is read whole and puts every guest in the room.
TEST_F(PartySceneLayerTest, ARoomOfFiveHundredGuestsIsEntered) {
    // Set before the room opens, because the guests come with the enter reply: 498 extras plus two
    // make the 500 counted below.
    party.setExtraGuests(498);  // with the player and the seated guest 20001
    PartySceneLayer* room = enteredRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getMembers()->count(), 500u);
    EXPECT_NE(room->getPartyPlayerObjectForId(30498), nullptr);
    EXPECT_EQ(room->getChildByTag(PartySceneLayer::kWaitingPictureTag), nullptr);
}

// Received voice messages are files of the writable folder: the newest 99 are kept, and they go with the room.
TEST_F(PartySceneLayerTest, TheNewestNinetyNineVoiceFilesAreKeptAndGoWithTheRoom) {
    // Lists the received voice files by their ending and leaves out speech.amr, the player's own
    // recording, which lies in the same folder but doesn't count towards the limit.
    auto voiceFiles = [this] {
        std::set<std::string> names;
        if (DIR* folder = ::opendir(files.writable().c_str())) {
            while (const dirent* entry = ::readdir(folder)) {
                const std::string name = entry->d_name;
                if (name.size() > 4 && name.substr(name.size() - 4) == ".amr" && name != "speech.amr")
                    names.insert(name);
            }
            ::closedir(folder);
        }
        return names;
    };
    PartySceneLayer* room = enteredRoom();
    ASSERT_NE(room, nullptr);
    const std::string frame =
        PartyServer::serverFrame(178, R"({"from":"20001","to":"-1","vt":"1.5","t":"1700000000"})", "#!AMR\n");
    struct Case {
        int received;
        std::size_t kept;
        bool firstKept;
    };
    // The numbers are running totals, not separate batches: 99 messages fill the limit exactly,
    // and the hundredth pushes out one file.
    const Case cases[] = {{99, 99, true}, {100, 99, false}};
    int sent = 0;
    std::string first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.received);
        // Sends only what is missing from the total: 99 - 0 = 99 frames first, then 100 - 99 = 1.
        ASSERT_TRUE(party.flood(frame, static_cast<std::size_t>(c.received - sent)));
        sent = c.received;
        // A voice record's "msg" ends in its running number, "_99" and then "_100". Frames arrive
        // in order, so once the last record carries that ending the earlier ones have been handled
        // too and the folder can be counted.
        const std::string last = "_" + std::to_string(c.received);
        ASSERT_TRUE(playUntil([&] {
            const std::string& msg = ReplyValues::text(room->getLastChatRecord(), "msg");
            return msg.size() > last.size() && msg.substr(msg.size() - last.size()) == last;
        }));
        const std::set<std::string> kept = voiceFiles();
        EXPECT_EQ(kept.size(), c.kept);
        // Found once, in the first case, while the oldest file still exists. Its underscore is
        // part of the match, so "_11.amr" or "_91.amr" is not taken for "_1.amr".
        if (first.empty()) {
            const auto oldest = std::find_if(kept.begin(), kept.end(), [](const std::string& name) {
                return name.size() > 6 && name.substr(name.size() - 6) == "_1.amr";
            });
            ASSERT_NE(oldest, kept.end());
            first = *oldest;
        }
        // After 99 messages the first file is still there; after 100 it is gone while the total
        // stays at 99, so the limit drops old files and does not refuse new ones.
        EXPECT_EQ(kept.count(first), c.firstKept ? 1u : 0u) << "the oldest goes first";
    }
    room->sendExitParty();
    ASSERT_TRUE(playUntil([] { return PartySceneLayer::getLayer() == nullptr; }));
    EXPECT_TRUE(voiceFiles().empty()) << "none is left once the room is left";
}

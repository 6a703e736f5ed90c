// The legacy hub's answers to the party server's messages: a dice game through its states, the error boxes, chat titles, voice file names and the voice files kept.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PartyServer.h"
#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "events/BonusesMachineLayer.h"
#include "party/PartyPlayerObject.h"
#include "party_legacy/DoujiuJPLayer.h"
#include "party_legacy/DoujiuMainLayer.h"
#include "party_legacy/DoujiuSZLayer.h"
#include "party_legacy/DoujiuWinLayer.h"
#include "party_legacy/PartyScene.h"
#include "party_legacy/SlotMachineRootLayer.h"
#include "party_legacy/SlotMachineUiLayer.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/hub/Global.h"
#include "support/LegacyPartyRoom.h"

namespace {

class PartySceneMessagesTest : public LegacyPartyRoomTest {
protected:
    void SetUp() override {
        LegacyPartyRoomTest::SetUp();
        if (HasFatalFailure()) return;
        // A guest of the room: 105.
        push(105, R"({"uid":"20001","name":"阿杰","icon":"head_3.png"})");
        ASSERT_NE(hub->getPlayer(20001), nullptr);
        party.clearFrames();
    }
    // Sends a server frame, then a 179 whose pool marks it: once the hub's pool shows the mark, the frame
    // before it has been handled.
    void push(int id, const std::string& payload, int ret = 0) {
        const int mark = ++marks;
        ASSERT_TRUE(party.sendJoined(
            {PartyServer::serverFrame(id, payload, {}, ret),
             PartyServer::serverFrame(179, R"({"hot":"0","pool":")" + std::to_string(mark) + R"("})")}));
        ASSERT_TRUE(pumpUntil(
            [&] {
                hub->reloadJoinMessage();
                return hub->getPool() == mark;
            },
            10, 0));
    }
    // Moves the clock: the layouts' timelines run.
    void stepFor(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) director()->step(0.1f);
    }
    nlohmann::json sent(std::size_t count) {
        EXPECT_TRUE(party.waitForFrames(count, 5));
        const auto frames = party.frames();
        return frames.size() >= count ? nlohmann::json::parse(frames[count - 1].header, nullptr, false)
                                      : nlohmann::json();
    }
    DoujiuMainLayer* dice() const { return hub->diceWindow(); }

    int marks = 0;
};

}  // namespace

// Only the digits 1 to 6 name a die picture; anything else leaves the layout's face.
TEST(DiceFaces, OnlyOneToSixNameAPicture) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "xsz_001.png"}, {"6", "xsz_006.png"}, {"0", ""},  {"7", ""}, {"12", ""}, {"", ""},
        {"../5", ""},         {"%s", ""},           {"5 ", ""}, {"-1", ""}};
    for (const auto& [value, frame] : cases) EXPECT_EQ(DoujiuSZLayer::faceFrame("xsz_00%s.png", value), frame) << value;
}

// One game, state by state: challenged, dealing, own dice, my turn, waiting, the errors that give the turn
// back, opening once, the result and play again.
TEST_F(PartySceneMessagesTest, ADiceGameRunsThroughItsStates) {
    std::size_t count = 0;
    // challenged
    push(157, R"({"uid":"20001"})");
    MsgBoxWin* box = lastBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(boxText(box), "阿杰 想要和你斗酒，接受吗？");
    box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(sent(++count), nlohmann::json::parse(R"({"m":"159","p":{"re":"1"}})"));

    // dealing: the window opens on the opponent, shakes the cup and asks for the dice
    push(159, R"({"re":"1","uid":"20001","fir":"1"})");
    ASSERT_NE(dice(), nullptr);
    EXPECT_EQ(dice()->getZOrder(), 9999999);
    EXPECT_EQ(dice()->opponent()->name, "阿杰");
    EXPECT_NE(findLabel(dice(), "阿杰"), nullptr);
    ASSERT_NE(dice()->cup(), nullptr);
    EXPECT_EQ(dice()->cup()->getTag(), 3001);
    EXPECT_EQ(sent(++count), nlohmann::json::parse(R"({"m":"202","p":{"op":"1"}})"));
    EXPECT_EQ(dice()->picker(), nullptr);

    // own dice: the cup opens; when its timeline ends the picker opens on the dice window, first bidder's turn
    push(202, R"({"op":1,"dice":["1","9","6","4","3"]})");
    ASSERT_NE(dice()->ownDice(), nullptr);
    EXPECT_EQ(dice()->ownDice()->count(), 5u);
    stepFor(0.7f);
    DoujiuJPLayer* bids = dice()->picker();
    ASSERT_NE(bids, nullptr) << "the cup told the window it holds";
    EXPECT_EQ(bids->getTag(), 4001);
    EXPECT_EQ(dice()->talkText(), "请叫牌");
    EXPECT_TRUE(bids->mayAct());
    EXPECT_TRUE(bids->sendButton()->isEnabled());

    // a bid from the untouched pickers: 3 dice showing 3; then waiting
    bids->onPass();
    EXPECT_EQ(sent(++count), nlohmann::json::parse(R"({"m":"202","p":{"op":"2","num":"3","po":"3"}})"));
    EXPECT_FALSE(bids->mayAct());
    EXPECT_FALSE(bids->sendButton()->isEnabled());
    EXPECT_EQ(dice()->talkText(), "");
    bids->onOverGame();  // not this player's turn: nothing
    push(603, "{}", 603);
    EXPECT_EQ(boxText(lastBox()), "非法点数,请重新叫点");
    EXPECT_TRUE(bids->mayAct()) << "603 gives the turn back";
    bids->onPass();
    ++count;
    // the opponent's bid: my turn
    push(202, R"({"op":2,"num":"4","po":"5"})");
    EXPECT_EQ(dice()->talkText(), "4个5点,请叫牌.");
    EXPECT_TRUE(bids->mayAct());
    // opening: once
    bids->onOverGame();
    bids->onOverGame();
    EXPECT_EQ(sent(++count), nlohmann::json::parse(R"({"m":"202","p":{"op":"3"}})"));
    push(109, "{}");  // a round trip: a second open would have arrived by now
    EXPECT_EQ(party.frames().size(), count) << "one open per picker";

    // result: op 4 has no bid
    push(202, R"({"op":4,"is":"2","toDice":["2","2","5"]})");
    EXPECT_FALSE(bids->isVisible());
    DoujiuWinLayer* result = nullptr;
    for (DoujiuWinLayer* shown : childrenOf<DoujiuWinLayer>(dice())) result = shown;
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->sumLabel()->getString(), "0个0点");
    EXPECT_EQ(result->toLabel()->getString(), "阿杰");

    // play again: a new challenge, the window closed
    engine::RefPtr<DoujiuMainLayer> keep(dice());
    result->onSendButton();
    EXPECT_EQ(sent(++count), nlohmann::json::parse(R"({"m":"157","p":{"uid":"20001","c":"200001"}})"));
    EXPECT_EQ(dice(), nullptr);

    // refused; a challenge while a window is open closes it even from a stranger
    push(159, R"({"re":"2","uid":"20001"})");
    EXPECT_EQ(boxText(lastBox()), "对方拒绝与你对酒");
    push(159, R"({"re":"1","uid":"30003","fir":"0"})");
    ASSERT_NE(dice(), nullptr);
    EXPECT_EQ(dice()->cup(), nullptr) << "no opponent: no cup, no deal";
    push(157, R"({"uid":"30003"})");
    EXPECT_EQ(dice(), nullptr);
}

// Every error reply's box: its text, and whether either button leaves the room.
TEST_F(PartySceneMessagesTest, ErrorRepliesShowTheirBoxes) {
    struct Case {
        int ret;
        const char* text;
        bool leaves;
    };
    const Case cases[] = {
        {88, "您已经被官方禁言！", false},
        {105, "钞票不足", false},
        {106, "金币不足。请充值!", false},
        {401, "Party人员已满", true},
        {402, "Party不存在", false},
        {403, "玩家已经离开", false},
        {404, "系统错误(错误码404)", false},
        {405, "点歌CD中！请稍后...", false},
        {406, "今天已经达到买饮品上限，明天在来！开通或升级VIP可提高购买饮品的上限", false},
        {407, "对方好友数已经达到上限！", false},
        {408, "自己好友数已经达到上限！开通或升级VIP可增加好友上限", false},
        {501, "当前玩家忙碌中，请稍后邀请", false},
        {502, "用户邀请信息丢失", false},
        {503, "资源不够", false},
        {601, "游戏中非法的操作", false},
        {602, "游戏中有玩家没有准备", false},
        {603, "非法点数,请重新叫点", false},
        {605, "您不是房主无法踢人!", false},
        {701, "自己钞票不足1万，不能发起斗酒", false},
        {702, "对方钞票不足1万,不能发起斗酒!", false},
        {999, "系统错误(错误码999)", true},
        {-5, "系统错误(错误码-5)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ret);
        push(100, "{}", c.ret);
        MsgBoxWin* box = lastBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(boxText(box), c.text);
        EXPECT_EQ(box->getOkName(), c.leaves ? "Message_SystemError_OK" : "");
        EXPECT_EQ(box->getCancelName(), c.leaves ? "Message_SystemError_OK" : "");
        EXPECT_NE(hub->getPlayer(20001), nullptr) << "the room stays";
        EXPECT_EQ(dice(), nullptr) << "602 and 603 without a dice window only show the box";
        if (c.ret == cases[std::size(cases) - 1].ret) break;
        box->removeFromParent();
    }
    // Either button of such a box takes the player home.
    const std::size_t loads = server.requestsNamed("getPlayer").size();
    lastBox()->on_back_click(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(server.waitForRequests(server.requestCount() + 1));
    EXPECT_EQ(server.requestsNamed("getPlayer").size(), loads + 1);
}

// The guests' questions and answers open their boxes only for listed guests; a friend's yes is remembered.
TEST_F(PartySceneMessagesTest, GuestMessagesOpenTheirBoxesForListedGuests) {
    struct Case {
        int id;
        const char* payload;
        const char* text;  // "" for no box
        const char* ok;
        const char* cancel;
    };
    const Case cases[] = {
        {156, R"({"uid":"20001"})", "阿杰 请你跳舞，愿意吗？", "Message_InviteDance_Ok", "Message_InviteDance_Cancal"},
        {156, R"({"uid":"30003"})", "", "", ""},
        {158, R"({"re":"2","uid":"20001"})", "阿杰 拒绝与你跳舞!", "", ""},
        {158, R"({"re":"1","uid":"20001"})", "", "", ""},
        {161, R"({"uid":"20001"})", "阿杰 想要添加你为好友，接受吗？", "Message_AddFriends_Ok",
         "Message_AddFriends_Cancel"},
        {162, R"({"re":"2","uid":"20001"})", "阿杰 拒绝与你加为好友!", "", ""},
        {162, R"({"re":"1","uid":"20001"})", "阿杰 同意与你加为好友!", "", ""},
        {162, R"({"re":"1","uid":"30003"})", "", "", ""},
        {157, R"({"uid":"30003"})", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        push(c.id, c.payload);
        MsgBoxWin* box = lastBox();
        if (!c.text[0]) {
            EXPECT_EQ(box, nullptr);
            continue;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(boxText(box), c.text);
        EXPECT_EQ(box->getOkName(), c.ok);
        EXPECT_EQ(box->getCancelName(), c.cancel);
        box->removeFromParent();
    }
    EXPECT_NE(Global::instance()->partyFriendRequests->objectForKey("20001"), nullptr) << "asked once is enough";
    EXPECT_EQ(Global::instance()->partyFriendRequests->objectForKey("30003"), nullptr);
    // A guest who leaves is unlisted.
    push(106, R"({"uid":"20001"})");
    EXPECT_EQ(hub->getPlayer(20001), nullptr);
}

// Chat titles: own lines, lines to one guest and to everyone; kind 0 shows nothing.
TEST_F(PartySceneMessagesTest, ChatLinesAreTitledBySenderAndTarget) {
    struct Case {
        const char* payload;
        const char* title;
        int kind;
    };
    const Case cases[] = {
        {R"({"uid":"10001","from":"10001","to":"-1","so":"1","msg":"大家好"})", "【我】对大家说:", 2},
        {R"({"uid":"20001","from":"20001","to":"10001","so":"1","msg":"嗨"})", "【阿杰】对【我】说:", 1},
        {R"({"uid":"10001","from":"10001","to":"20001","so":"3","msg":"你好"})", "【我】对【阿杰】说:", 3},
        {R"({"uid":"40004","from":"40004","to":"50005","so":"1","msg":"?"})", "【夜店老板】夜店老板说:", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        push(152, c.payload);
        EXPECT_EQ(hub->lastChatLine().title, c.title);
        EXPECT_EQ(hub->lastChatLine().kind, c.kind);
    }
    push(199, R"({"uid":"20001","from":"20001","to":"-1","so":"0","msg":"不显示"})");
    EXPECT_EQ(hub->lastChatLine().message, "?") << "kind 0 is not shown";
}

// Two voice messages of one speaker in one second keep two files.
TEST_F(PartySceneMessagesTest, VoiceFileNamesNeverCollideWithinOneSecond) {
    Global::instance()->serverTime = 1700000000;
    const std::string first = hub->speechName(20001);
    const std::string second = hub->speechName(20001);
    EXPECT_EQ(first, "200011700000000");
    EXPECT_NE(second, first);
    EXPECT_NE(hub->speechName(20001), second);
    Global::instance()->serverTime = 1700000001;
    EXPECT_EQ(hub->speechName(20001), "200011700000001");
    ASSERT_TRUE(party.send(PartyServer::serverFrame(178, R"({"form":"20001"})", "AMRDATA1")));
    push(178, R"({"form":"20001"})");
    EXPECT_EQ(hub->lastSpeechLine().label, "阿杰");
    EXPECT_EQ(hub->lastSpeechLine().speech, "200011700000001_2");
}

// Received voice messages are files of the writable folder: the newest 99 are kept, and they go with the hub.
TEST_F(PartySceneMessagesTest, TheNewestNinetyNineVoiceFilesAreKeptAndGoWithTheHub) {
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    auto exists = [&](const std::string& name) {
        return engine::FileUtils::getInstance()->isFileExist(folder + name + ".amr");
    };
    Global::instance()->serverTime = 1700000000;
    const std::string voice = PartyServer::serverFrame(178, R"({"form":"20001"})", "#!AMR\n");
    struct Case {
        int received;
        bool firstKept;
        std::string newest;
    };
    const Case cases[] = {{99, true, "200011700000000_98"}, {100, false, "200011700000000_99"}};
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.received);
        ASSERT_TRUE(party.flood(voice, static_cast<std::size_t>(c.received - sent)));
        sent = c.received;
        ASSERT_TRUE(pumpUntil(
            [&] {
                hub->reloadJoinMessage();
                return hub->lastSpeechLine().speech == c.newest;
            },
            10, 0));
        EXPECT_EQ(exists("200011700000000"), c.firstKept) << "the oldest goes first";
        EXPECT_TRUE(exists("200011700000000_1"));
        EXPECT_TRUE(exists(c.newest));
    }
    hub->removeFromParent();
    hub = nullptr;
    held = nullptr;
    director()->step(0);
    EXPECT_FALSE(exists("200011700000000_1")) << "none is left once the hub is gone";
    EXPECT_FALSE(exists("200011700000000_99"));
}

namespace {

class SlotMachineTest : public PartySceneMessagesTest {
protected:
    void SetUp() override {
        PartySceneMessagesTest::SetUp();
        hub->openLaohuji();
        for (SlotMachineUiLayer* found : childrenOf<SlotMachineUiLayer>(hub)) slot = found;
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(slot->machine(), nullptr);
        stepFor(1.0f);  // set-up ends once, and again after cleanKey
        engine::clearShownMessageBoxes();
    }
    void tap(int tag) { slot->onMenuButtonClicked(slot->button(tag), engine::kControlEventTouchUpInside); }
    std::string lastAlert() const {
        const auto& shown = engine::shownMessageBoxes();
        return shown.empty() ? std::string() : shown.back().text + " | " + shown.back().title;
    }
    bool controlsOn() const { return slot->button(SlotMachineUiLayer::kBet10000Tag)->isEnabled(); }
    // Steps 1/60 s frames until the spin has ended and the controls are back, at most the given seconds.
    bool spinUntilControlsBack(float limit) {
        for (float t = 0; t < limit; t += 1.0f / 60) {
            director()->step(1.0f / 60);
            hub->reloadJoinMessage();
            if (slot->isSpinEnded() && !slot->isCounting() && controlsOn()) return true;
        }
        return false;
    }
    SlotMachineUiLayer* slot = nullptr;
};

}  // namespace

// A tap's bet keeps 10000 coins and stays within 5000000; a held button adds every third frame from the ninth.
TEST_F(SlotMachineTest, BetsStayWithinTheLimits) {
    struct Case {
        int coins;
        std::vector<int> taps;
        int bet;
        const char* alert;
    };
    const Case cases[] = {
        {25000, {SlotMachineUiLayer::kBet10000Tag}, 10000, ""},
        {25000,
         {SlotMachineUiLayer::kBet10000Tag, SlotMachineUiLayer::kBet10000Tag},
         0,
         "您的钞票数量不足10000，不能使用老虎机! | 请去商城充值"},
        {20000, {SlotMachineUiLayer::kBet10000Tag}, 10000, "您的钞票不多了！ | 请去商城充值"},
        {48200, {SlotMachineUiLayer::kBet1000Tag, SlotMachineUiLayer::kBet100Tag}, 1100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bet);
        Global::instance()->ownPlayer.res.coins = c.coins;
        slot->cleanKey();
        engine::clearShownMessageBoxes();
        for (int tag : c.taps) tap(tag);
        EXPECT_EQ(slot->getBet(), c.bet);
        EXPECT_EQ(lastAlert(), c.alert[0] ? std::string(c.alert) : std::string());
    }
    // Held: nothing for eight frames, then +100 on frames 9, 12, ...
    slot->cleanKey();
    slot->onMenuButtonLClicked(slot->button(SlotMachineUiLayer::kBet100Tag), engine::kControlEventTouchDown);
    step(1.0f / 60, 8);
    EXPECT_EQ(slot->getBet(), 0);
    step(1.0f / 60, 4);  // frames 9 and 12
    EXPECT_EQ(slot->getBet(), 200);
    slot->onMenuButtonLPressUp();
    step(1.0f / 60, 6);
    EXPECT_EQ(slot->getBet(), 200) << "released";
    // Held with plenty of coins: stops at 5000000.
    Global::instance()->ownPlayer.res.coins = 90000000;
    slot->onMenuButtonLClicked(slot->button(SlotMachineUiLayer::kBet10000Tag), engine::kControlEventTouchDown);
    step(1.0f / 60, 1520);
    EXPECT_EQ(slot->getBet(), 5000000);
    EXPECT_EQ(lastAlert(), "不能再压更多的钱了 | 已经达到上限");
    // A bet under 100 sends nothing.
    slot->cleanKey();
    const std::size_t frames = party.frames().size();
    slot->play();
    EXPECT_EQ(lastAlert(), "请至少投注100钞票 | ");
    EXPECT_FALSE(slot->isRolling());
    push(109, "{}");
    EXPECT_EQ(party.frames().size(), frames);
}

// A won spin: 301 with the bet, the reels stop on the code's symbols, the win counts up and down, coins change.
TEST_F(SlotMachineTest, AWonSpinStopsOnTheCodeAndCountsTheWin) {
    Global::instance()->ownPlayer.res.coins = 48200;
    tap(SlotMachineUiLayer::kBet100Tag);
    slot->play();
    EXPECT_EQ(sent(1), nlohmann::json::parse(R"({"m":"301","p":{"c":"100"}})"));
    EXPECT_FALSE(controlsOn());
    push(301, R"({"l":"123","w":"500","c":"100"})");
    const int symbols[3] = {4, 3, 1};  // digits 1, 2, 3
    for (int i = 0; i < 3; ++i) EXPECT_EQ(slot->machine()->target(i), symbols[i]);
    ASSERT_TRUE(spinUntilControlsBack(20));
    EXPECT_EQ(Global::instance()->ownPlayer.res.coins, 48600);
    EXPECT_EQ(slot->getBet(), 0) << "counted back to 0";
}

// Each digit of the code names a reel's symbol, hundreds first; a digit naming no symbol (0, 8, 9) stops
// all three reels on symbol 5.
TEST_F(SlotMachineTest, EachDigitOfTheCodeNamesItsReelsSymbol) {
    struct Case {
        const char* code;
        int symbols[3];
    };
    const Case cases[] = {
        {"123", {4, 3, 1}}, {"456", {5, 2, 0}}, {"716", {5, 4, 0}},
        {"120", {5, 5, 5}}, {"812", {5, 5, 5}}, {"912", {5, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Global::instance()->ownPlayer.res.coins = 48200;
        tap(SlotMachineUiLayer::kBet100Tag);
        slot->play();
        ASSERT_TRUE(slot->isRolling());
        push(301, std::string(R"({"l":")") + c.code + R"(","w":"0","c":"100"})");
        for (int i = 0; i < 3; ++i) EXPECT_EQ(slot->machine()->target(i), c.symbols[i]) << "reel " << i;
        ASSERT_TRUE(spinUntilControlsBack(25));
    }
}

// Every spin ends with the controls back: an error answer, a win without a code, or no answer at all.
TEST_F(SlotMachineTest, EverySpinEndsAndGivesTheControlsBack) {
    struct Case {
        const char* answer;  // null: none comes
        const char* alert;
        int coinsAfter;
    };
    const Case cases[] = {
        {R"({"l":"0","w":"-1","c":"100"})", "投入钞票不足 | Err", 48200},
        {R"({"l":"0","w":"-2","c":"100"})", "钞票数与服务器不符 | Err", 48200},
        {R"({"l":"0","w":"300","c":"100"})", "", 48400},
        {R"({"l":"456","w":"0","c":"100"})", "", 48100},
        {nullptr, "", 48200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "no answer");
        Global::instance()->ownPlayer.res.coins = 48200;
        engine::clearShownMessageBoxes();
        tap(SlotMachineUiLayer::kBet100Tag);
        slot->play();
        ASSERT_TRUE(slot->isRolling());
        if (c.answer) push(301, c.answer);
        ASSERT_TRUE(spinUntilControlsBack(25));
        EXPECT_EQ(lastAlert(), c.alert);
        EXPECT_EQ(Global::instance()->ownPlayer.res.coins, c.coinsAfter);
        EXPECT_FALSE(slot->isRolling());
    }
}

// The shown pool steps towards its target by the largest of 100000, 1000, 100 and 1 the gap holds, only
// when asked: the frame step leaves it alone.
TEST_F(SlotMachineTest, ThePoolStepsTowardsItsTargetOnlyWhenAsked) {
    ASSERT_NE(slot->getPoolLabel(), nullptr);
    const int start = hub->getPool();  // the room's small mark
    ASSERT_LT(start, 99);
    ASSERT_EQ(slot->getShownPool(), start);
    ASSERT_EQ(slot->getPoolLabel()->getString(), std::to_string(start));
    slot->setPoolTarget(start + 101101);
    step(1.0f / 60, 30);
    EXPECT_EQ(slot->getShownPool(), start) << "the frame step moves no pool";
    EXPECT_TRUE(slot->isPoolCounting());
    struct Case {
        int target;  // -1: keep the target
        bool up;
        int shown;
        bool counting;
    };
    const Case cases[] = {
        {-1, false, start, false},  // the target is above: stepping down does nothing and ends the counting
        {start + 101101, true, start + 100000, true},
        {-1, true, start + 101000, true},
        {-1, true, start + 101100, true},
        {-1, true, start + 101101, false},
        {-1, true, start + 101101, false},  // on the target
        {0, false, start + 1101, true},
        {-1, false, start + 101, true},
        {-1, false, start + 1, true},
        {-1, false, start, true},
        {-1, true, start, false},  // the target is below: stepping up does nothing and ends the counting
    };
    for (const Case& c : cases) {
        if (c.target >= 0) slot->setPoolTarget(c.target);
        if (c.up) slot->stepPoolUp();
        else slot->stepPoolDown();
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(slot->getShownPool(), c.shown);
        EXPECT_EQ(slot->getPoolLabel()->getString(), std::to_string(c.shown));
        EXPECT_EQ(slot->isPoolCounting(), c.counting);
    }
}

// The bonus machine and the slot machine both name their layout's class "123456": each read has its own
// loaders, so each file builds its own window, in either order.
TEST_F(SlotMachineTest, TheSharedLayoutClassNameBuildsEachReadersWindow) {
    engine::Node* bonus = Global::openSubUI(BonusesMachineLayer::kLayoutFile, "123456",
                                            BonusesMachineLayerLoader::loader(), director()->getRunningScene());
    EXPECT_NE(dynamic_cast<BonusesMachineLayer*>(bonus), nullptr);
    slot->removeFromParent();
    hub->openLaohuji();
    EXPECT_EQ(childrenOf<SlotMachineUiLayer>(hub).size(), 1u);
    EXPECT_EQ(childrenOf<BonusesMachineLayer>(hub).size(), 0u);
    if (bonus) bonus->removeFromParent();
}

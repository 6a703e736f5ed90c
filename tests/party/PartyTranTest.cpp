// The party-server client against the test party server: the bytes of every client frame, server frames however they arrive, cut and oversized frames, a flood handed on a budget at a time, lost and failed connections, and its threads.
#include <gtest/gtest.h>

#include <dirent.h>

#include <string>
#include <vector>

#include "PartyServer.h"
#include "club/Bar.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "net/ReplyValues.h"
#include "party/JoinPartyObject.h"
#include "party/PartyLogic.h"
#include "party/PartyPlayerObject.h"
#include "party/PartyTran.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/util/CFData.h"
#include "support/HostileFrames.h"
#include "support/HubTest.h"
#include "support/LogCapture.h"
#include "support/Pump.h"
#include "support/ReplyDict.h"

namespace {

// The threads of this process now.
int threadCount() {
    // Linux keeps one directory per thread under /proc/self/task, so the entries that do not start
    // with a dot are the threads. If the directory cannot be opened the count is 0.
    int n = 0;
    if (DIR* tasks = ::opendir("/proc/self/task")) {
        while (const dirent* entry = ::readdir(tasks)) n += entry->d_name[0] != '.';
        ::closedir(tasks);
    }
    return n;
}

// Every call the client made, as "name argument".
struct Receiver : PartyTranInterface {
    // calls and kept grow together in note(), so kept[i] is the object that came with calls[i], or
    // null when the call carried none. Code that indexes kept has to clear both at the same point;
    // connect() clears calls alone.
    std::vector<std::string> calls;
    std::vector<engine::RefPtr<engine::Ref>> kept;  // what the calls carried
    static std::string of(engine::Dictionary* d, const char* key) { return ReplyValues::text(d, key); }
    void note(std::string call, engine::Ref* object = nullptr) {
        calls.push_back(std::move(call));
        kept.emplace_back(object);
    }
    // Compares the whole recorded text, argument included: "connectState 0" does not count a
    // "connectState -3".
    int count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }
    void pingOver(engine::Dictionary* m) override { note("pingOver " + of(m, "clickCount"), m); }
    // The tests rely on two values: 0 for a connection made, -3 for one that was lost or could not
    // be made.
    void connectState(ePartyMessage state) override { note("connectState " + std::to_string(state)); }
    void setPartyInfo(engine::Dictionary* m) override { note("setPartyInfo " + of(m, "name"), m); }
    // A 109 message whose drink is no list arrives here with a null array and is recorded as
    // "none".
    void setPartyDrink(engine::Array* drinks, bool update) override {
        note("setPartyDrink " + (drinks ? std::to_string(drinks->count()) : "none") + (update ? " update" : ""),
             drinks);
    }
    void setPartyRes(engine::Dictionary* res) override { note("setPartyRes " + of(res, "coins"), res); }
    void setPartyDianGeGDT(engine::Dictionary* m) override { note("setPartyDianGeGDT " + of(m, "msg"), m); }
    // Records the room size and then each guest as uid@it/pl, so a 28 by 24 room with guest 20001
    // at it 9105, pl 1 reads "28x24 20001@9105/1". The cast is unchecked: the array must hold
    // PartyPlayerObject entries only.
    void enterPartyToSelfHandle(Bar* bar, engine::Array* players) override {
        std::string seats;
        for (engine::Ref* p : *players) {
            auto* guest = static_cast<PartyPlayerObject*>(p);
            seats +=
                " " + std::to_string(guest->uid) + "@" + std::to_string(guest->it) + "/" + std::to_string(guest->pl);
        }
        note("enterPartyToSelfHandle " + std::to_string(bar->col) + "x" + std::to_string(bar->row) + seats, players);
    }
    void enterPartyToOtherHandle(engine::Dictionary* m) override { note("enterPartyToOtherHandle " + of(m, "uid"), m); }
    void exitPartyToOtherHandle(int uid) override { note("exitPartyToOtherHandle " + std::to_string(uid)); }
    void moveHandle(engine::Dictionary* m) override { note("moveHandle " + of(m, "fromuid"), m); }
    void sitHandle(engine::Dictionary* m) override { note("sitHandle " + of(m, "it"), m); }
    void messageHandle(engine::Dictionary* m) override { note("messageHandle " + of(m, "msg"), m); }
    void voiceChatHandle(engine::Dictionary* m) override {
        auto* data = dynamic_cast<CFData*>(m->objectForKey("d"));
        note("voiceChatHandle " + of(m, "vt") + " " +
                 (data ? std::string(reinterpret_cast<const char*>(data->getData()), data->getDataLength()) : "<none>"),
             m);
    }
    void buyDrink(int times) override { note("buyDrink " + std::to_string(times)); }
    void dropPartyItemHandle(engine::Array* items) override {
        note("dropPartyItemHandle " + std::to_string(items->count()), items);
    }
    void addFriendHandle(int uid) override { note("addFriendHandle " + std::to_string(uid)); }
    void addFriendRevertHandle(engine::Dictionary* m) override { note("addFriendRevertHandle " + of(m, "re"), m); }
};

// The callback names from which the shared hostile cases build their expected calls. They have to
// match the first word note() records for each callback, and their order is fixed by CallNames.
const hostile::CallNames kNames{"messageHandle", "dropPartyItemHandle", "voiceChatHandle", "exitPartyToOtherHandle",
                                "connectState"};

// Runs one client at a time against a real server on a local port. The client only queues what it
// receives; the receiver is called when the test drains it with listenRecvData(), so each test
// decides when messages are handed on.
class PartyTranTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        ASSERT_GT(server.start(), 0);
    }
    void TearDown() override {
        // The client goes first, while the server it talks to and the scene set-up of the base
        // class still stand.
        client = nullptr;
        server.stop();
        HubTest::TearDown();
    }
    // A client on the test server, drained until it reported its connection.
    void connect(const std::string& address = "127.0.0.1") {
        // Some tests connect once per case, so calls left from the case before must not pass for
        // this connection's report. A failing ASSERT in here returns from connect() only, not from
        // the calling test.
        receiver.calls.clear();
        client = PartyTran::create(address, server.port());
        client->setPartyTranInterface(&receiver);
        ASSERT_TRUE(drainUntil([&] { return !receiver.calls.empty(); }));
        ASSERT_EQ(receiver.calls, std::vector<std::string>{"connectState 0"});
        // The client can learn of the connection before the server has taken it up; a test that
        // sends at once needs both sides ready.
        ASSERT_TRUE(server.waitForClient(5));
        receiver.calls.clear();
    }
    // Drains the client as the room does, until pred() holds.
    bool drainUntil(const std::function<bool()>& pred) {
        // The drain comes before the check in each round, so pred() sees the calls that this very
        // round handed on. A null client is simply not drained.
        return pumpUntil([&] {
            if (client) client->listenRecvData();
            return pred();
        });
    }
    // Drains for a while after the server's writes, so what would come has come.
    void drainAfter(const std::vector<std::string>& calls) {
        // The wait ends as soon as the expected number of calls is there. A surplus call from the
        // same drain fails the comparison below; to catch a later one the test has to go on
        // draining, as the ended-connection test does.
        EXPECT_TRUE(drainUntil([&] { return receiver.calls.size() >= calls.size(); })) << receiver.calls.size();
        EXPECT_EQ(receiver.calls, calls);
    }
    std::vector<MsgBoxWin*> boxes() const { return childrenOf<MsgBoxWin>(scene()); }
    // A missing box or label gives an empty text, so a comparison fails with a message instead of
    // a crash.
    static std::string textOf(const MsgBoxWin* box) {
        return box && box->getMessageLabel() ? box->getMessageLabel()->getString() : std::string();
    }
    // ret is the server's result code: 0 is a normal message, anything else a refusal that the
    // client shows in a box.
    static std::string frame(int id, const std::string& payload, const std::string& body = "", int ret = 0) {
        return PartyServer::serverFrame(id, payload, body, ret);
    }

    // Members are destroyed in reverse order, so the client goes before the receiver it points to
    // and before the server. Keep client last.
    PartyServer server;
    Receiver receiver;
    engine::RefPtr<PartyTran> client;
};

}  // namespace

// The JSON writer's indented form, byte for byte, for each message the client writes.
TEST_F(PartyTranTest, EveryClientFrameGoesOutByteForByte) {
    connect();
    // The clicks add up across separate create() calls, and the first ping below must carry all
    // three of them as clickCount "3".
    for (int i = 0; i < 3; ++i) PartyLogic::create()->bowlClick();
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "speech.amr";
    // The second part needs its explicit length of 5 because it begins with a zero byte, at which
    // a plain literal would end. The recording is 6 + 5 = 11 bytes long.
    const std::string speech = std::string("#!AMR\n") + std::string("\x00\x3c\x48\xf5\x1f", 5);
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(path, speech));

    client->sPing();
    EXPECT_EQ(PartyLogic::create()->unsentBowlClicks(), 0) << "the clicks went with the ping";
    // With the clicks already reported, this ping has no clickCount key at all rather than a count
    // of 0.
    client->sPing();
    client->sEnterPartyToSelf(
        JoinPartyObject::createWith(replyDict({{"pid", "7301"}, {"uid", "10001"}, {"uname", "夜店老板"}})));
    client->sExitParty();
    client->sMove(replyDict({{"op", "11"}, {"x", "12"}, {"y", "3"}}));
    client->sMove(replyDict({{"op", "12"}, {"it", "9105"}, {"pl", "1"}}));
    client->sChatMessage(replyDict({{"msg", "大家好"}, {"uid", "-1"}}));
    client->sBuyDrink(replyDict({{"c", "beer"}, {"t", "1"}}));
    client->sAddFriend(replyDict({{"uid", "20001"}}));
    client->sAddFriendRevert(replyDict({{"re", "2"}}));
    client->sInvite(replyDict({{"ids", "20001,20640"}, {"msg", "来玩"}}));
    // An empty dictionary leaves out the "p" part, unlike sExitParty(), which sends the same id
    // 104 with a "p" of its own.
    client->sendMessage(engine::Dictionary::create(), 104);
    client->sVoiceChat(replyDict({{"from", "10001"}, {"to", "-1"}, {"vt", "2.500000"}}));
    // Without a readable recording nothing goes out.
    ASSERT_TRUE(engine::FileUtils::getInstance()->removeFile(path));
    client->sVoiceChat(replyDict({{"from", "10001"}, {"to", "-1"}, {"vt", "1.000000"}}));
    // Marks the end of the stream. Frames leave in call order, so finding this one directly after
    // the first voice frame shows that the second voice message wrote nothing.
    client->sendMessage(nullptr, -1);

    // Listed in the order of the calls above, since the whole stream is compared at once; adding
    // or moving a call means changing this list too.
    const std::vector<std::string> messages = {
        "{\n    \"m\": \"-1\",\n    \"p\": {\n        \"p\": \"ping\",\n        \"clickCount\": \"3\"\n    }\n}",
        "{\n    \"m\": \"-1\",\n    \"p\": {\n        \"p\": \"ping\"\n    }\n}",
        "{\n    \"m\": \"103\",\n    \"p\": {\n        \"pid\": \"7301\",\n        \"uid\": \"10001\",\n"
        "        \"uname\": \"夜店老板\"\n    }\n}",
        "{\n    \"m\": \"104\",\n    \"p\": {\n        \"p\": \"exit\"\n    }\n}",
        "{\n    \"m\": \"151\",\n    \"p\": {\n        \"op\": \"11\",\n        \"x\": \"12\",\n        \"y\": \"3\"\n "
        "   }\n}",
        "{\n    \"m\": \"151\",\n    \"p\": {\n        \"op\": \"12\",\n        \"it\": \"9105\",\n        \"pl\": "
        "\"1\"\n    }\n}",
        "{\n    \"m\": \"152\",\n    \"p\": {\n        \"msg\": \"大家好\",\n        \"uid\": \"-1\"\n    }\n}",
        "{\n    \"m\": \"155\",\n    \"p\": {\n        \"c\": \"beer\",\n        \"t\": \"1\"\n    }\n}",
        "{\n    \"m\": \"161\",\n    \"p\": {\n        \"uid\": \"20001\"\n    }\n}",
        "{\n    \"m\": \"162\",\n    \"p\": {\n        \"re\": \"2\"\n    }\n}",
        "{\n    \"m\": \"304\",\n    \"p\": {\n        \"ids\": \"20001,20640\",\n        \"msg\": \"来玩\"\n    }\n}",
        "{\n    \"m\": \"104\"\n}",
    };
    // The voice message is kept apart from the list because it goes out in another form of frame,
    // with the recording behind its JSON header.
    const std::string voiceHeader =
        "{\n    \"m\": \"178\",\n    \"p\": {\n        \"from\": \"10001\",\n        \"to\": \"-1\",\n"
        "        \"vt\": \"2.500000\"\n    }\n}";
    std::string expected;
    for (const std::string& m : messages) expected += PartyServer::messageFrame(m);
    expected += PartyServer::voiceFrame(voiceHeader, speech);
    expected += PartyServer::messageFrame("{\n    \"m\": \"-1\"\n}");
    // Twelve plain messages, the voice frame and the closing -1 message make 14 frames. The bytes
    // are compared only after all of them have come, or a stream still under way would look short.
    ASSERT_TRUE(server.waitForFrames(messages.size() + 2, 5));
    EXPECT_EQ(server.receivedBytes(), expected);
    const auto frames = server.frames();
    EXPECT_EQ(frames[messages.size()].form, PartyServer::Form::Voice);
    EXPECT_EQ(frames[messages.size()].body, speech);
}

// Every server message reaches its handler, whether its frames come split, joined or one by one.
TEST_F(PartyTranTest, EachServerMessageReachesItsHandler) {
    connect();
    // The first guest has op 11, and its it 7 and pl 2 are expected back as 0/0; the second has op
    // 12 and keeps 9105/1. Likewise bowlReward() is to give 2, from bowlRewardItemNum, not the 30
    // next to it.
    const std::string room =
        R"({"players":[{"uid":"10001","op":"11","it":"7","pl":"2"},{"uid":"20001","op":"12","it":"9105","pl":"1"}],)"
        R"("col":"28","row":"24","sceneLevel":"3","builds":[],"bowlStatus":"2","bowlReward":"30","bowlRewardItemNum":"2"})";
    // These 23 frames lead to 19 calls: 151 with op 13, 210, 211 and the unknown 999 reach no
    // handler. The frame with method "0" and m "152" shows that the id is then taken from m.
    const std::vector<std::string> frames = {
        frame(103, room),
        frame(105, R"({"uid":"20640","name":"夜猫子"})"),
        frame(106, R"({"uid":"42"})"),
        frame(108, R"({"pid":"7301","name":"周末派对","cn":"2"})"),
        frame(109, R"({"drink":[{"code":"beer","lvl":"3"},{"code":"wine","lvl":"1"}],"update":"true"})"),
        frame(109, R"({"drink":"none","update":"false"})"),
        frame(112, R"({"res":{"coins":"300","cash":"0"}})"),
        frame(113, R"({"res":["item11","item16"]})"),
        frame(151, R"({"op":"11","fromuid":"20001","x":"4","y":"8"})"),
        frame(151, R"({"op":"12","it":"9105","uid":"20001","pl":"0"})"),
        frame(151, R"({"op":"13"})"),
        frame(152, R"({"uid":"20001","msg":"你好"})"),
        PartyServer::voiceFrame(R"({"ret":"0","method":"0","m":"152","p":{"msg":"by m"}})", ""),
        frame(161, R"({"uid":"20640"})"),
        frame(162, R"({"re":"1","uid":"20640"})"),
        frame(163, R"({"num":"1","t":"0"})"),
        frame(163, R"({"num":"10","t":"1"})"),
        frame(178, R"({"from":"20001","to":"-1","vt":"1.5","t":"1700000000"})", "AMR-BYTES"),
        frame(196, R"({"msg":"点歌"})"),
        frame(210, R"({"bowlStatus":"3","bowlClickCount":"9"})"),
        frame(211, R"({"bowlStatus":"1"})"),
        frame(-1, R"({"clickCount":"5"})"),
        frame(999, R"({})"),
    };
    // The first three split into small writes, the rest joined into one.
    ASSERT_TRUE(server.sendSplit(frames[0] + frames[1] + frames[2], {2, 3, 7, 1, 60}));
    // The other twenty frames go out in one write, so the client must find each frame's end from
    // its lengths and not from where a read stops.
    ASSERT_TRUE(server.sendJoined(std::vector<std::string>(frames.begin() + 3, frames.end())));
    // The watch has to stand before the drain, because the posts are made while 210 and 211 are
    // being handed on.
    watch("party_bowl_callback");
    drainAfter({"enterPartyToSelfHandle 28x24 10001@0/0 20001@9105/1", "enterPartyToOtherHandle 20640",
                "exitPartyToOtherHandle 42", "setPartyInfo 周末派对", "setPartyDrink 2 update", "setPartyDrink none",
                "setPartyRes 300", "dropPartyItemHandle 2", "moveHandle 20001", "sitHandle 9105", "messageHandle 你好",
                "messageHandle by m", "addFriendHandle 20640", "addFriendRevertHandle 1", "buyDrink 0", "buyDrink 1",
                "voiceChatHandle 1.5 AMR-BYTES", "setPartyDianGeGDT 点歌", "pingOver 5"});
    EXPECT_EQ(PartyLogic::create()->bowlReward(), 2) << "103 brings the bowl keys";
    // The status goes from 2 (message 103) to 3 (210) to 1 (211), so the last message wins.
    // Message 211 has no click count, and the 9 from 210 stays.
    EXPECT_EQ(PartyLogic::create()->bowlStatus(), 1);
    EXPECT_EQ(PartyLogic::create()->bowlClickCount(), 9);
    EXPECT_EQ(posts().size(), 2u) << "210 and 211 post the bowl's change";
    // Of the two 163 messages one has num 1 and the other num 10; just the first adds to the day's
    // count, though both call buyDrink.
    EXPECT_EQ(Global::instance()->partyDrinksBoughtToday, 1) << "only a single drink counts for the day";
}

// A refusal shows its text and dispatches nothing; a header that is no JSON is only logged.
TEST_F(PartyTranTest, RefusalsShowTheirTextAndGarbledHeadersAreLogged) {
    connect();
    testsupport::LogCapture log;
    // These are result codes, not message ids, so 105 here has nothing to do with message 105.
    // Code 777 stands for one without a text of its own, which shows the general text with its
    // number.
    const std::pair<int, const char*> refusals[] = {
        {105, "资源不足"},
        {503, "资源不足"},
        {403, "玩家不在派对中"},
        {406, "买酒超过最大购买次数"},
        {407, "对方已经达到好友上限"},
        {408, "自己已经达到好友上限"},
        {409, "买酒CD中"},
        {777, "系统错误:777"},
    };
    for (const auto& [ret, text] : refusals) {
        SCOPED_TRACE(ret);
        // With ret 0 this same frame would call exitPartyToOtherHandle 42. The calls are not
        // cleared in this loop, so the exact list checked at the end also proves that no refusal
        // was dispatched.
        ASSERT_TRUE(server.send(frame(106, R"({"uid":"42"})", "", ret)));
        ASSERT_TRUE(drainUntil([&] { return !boxes().empty(); }));
        EXPECT_EQ(textOf(boxes().back()), text);
        // Without this the next round's wait would be met at once by the old box.
        boxes().back()->removeFromParent();
    }
    ASSERT_TRUE(server.send(PartyServer::voiceFrame("not json {", "")));
    ASSERT_TRUE(server.send(PartyServer::voiceFrame("succee", "")));
    // A good frame behind the two garbled ones shows that the client dropped just those, kept its
    // place in the stream and stayed connected.
    ASSERT_TRUE(server.send(frame(106, R"({"uid":"7"})")));
    drainAfter({"exitPartyToOtherHandle 7"});
    EXPECT_TRUE(boxes().empty()) << "no box for a garbled header";
    EXPECT_TRUE(log.contains("party: a frame whose header is no JSON object was dropped"));
    EXPECT_EQ(receiver.count("connectState 0"), 0) << "a frame reading \"succee\" is no second connection";
}

// A drain hands on 64 units at most, a unit being a frame or one drop of a frame's list, and leaves the
// rest, in order, for the next drains.
TEST_F(PartyTranTest, EachDrainHandsOnItsBudgetAndLeavesTheRestInOrder) {
    connect();
    for (const hostile::BudgetCase& c : hostile::budgetCases(kNames)) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(server.send(c.bytes));
        // Pumps without draining, so that the whole batch is queued before the first drain.
        // Draining earlier would split the batch at points that depend on timing.
        ASSERT_TRUE(pumpUntil([&] { return client->waiting() == c.frames; })) << client->waiting();
        std::vector<std::string> handed;
        for (const auto& expected : c.drains) {
            receiver.calls.clear();
            receiver.kept.clear();
            client->listenRecvData();
            EXPECT_EQ(receiver.calls, expected);
            // A long drop list may be handed on in parts over several drains. The codes of each
            // part are collected here across the drains; calls that carried no array fail the cast
            // and are passed over.
            for (std::size_t i = 0; i < receiver.calls.size(); ++i)
                if (auto* part = dynamic_cast<engine::Array*>(receiver.kept[i].get()))
                    for (engine::Ref* code : *part) handed.push_back(static_cast<engine::String*>(code)->getString());
        }
        receiver.calls.clear();
        client->listenRecvData();
        EXPECT_TRUE(receiver.calls.empty()) << "nothing is left over";
        // The codes of a case are numbered from item0 upwards, so a lost, repeated or swapped drop
        // shows as the first index that differs.
        for (std::size_t i = 0; i < handed.size(); ++i) ASSERT_EQ(handed[i], "item" + std::to_string(i)) << "in order";
    }
}

// A voice message of more than 256 KiB is dropped; a header of more than 1 MiB, or more than 16 MiB waiting
// for the drains, ends the connection (once, as -3) and hands on nothing of what waited.
TEST_F(PartyTranTest, APeerPastTheCapsLosesItsVoiceOrItsConnection) {
    for (const hostile::CapCase& c : hostile::capCases(kNames)) {
        SCOPED_TRACE(c.what);
        connect();
        // connect() left its own null entry here, and kept[0] below must belong to the first call
        // of this case.
        receiver.kept.clear();
        c.send(server);
        // Only pumps, as above: the backlog can grow to its cap only while nobody drains it.
        ASSERT_TRUE(pumpUntil([&] { return client->waiting() == c.waiting; })) << client->waiting();
        EXPECT_TRUE(drainUntil([&] { return receiver.calls.size() >= c.calls.size(); }));
        // Gives a second report or a late message the chance to show before the calls are
        // compared.
        for (int i = 0; i < 5; ++i) client->listenRecvData();
        std::vector<std::string> names;
        // Keeps the name in front of the first space, since a voice call's text also holds the
        // audio. A call without a space is kept whole.
        for (const std::string& call : receiver.calls) names.push_back(call.substr(0, call.find(' ')));
        EXPECT_EQ(names, c.calls);
        // A case whose last expected call is connectState is one that ends the connection; in the
        // others the client must have stayed connected.
        if (c.calls.back() == "connectState") {
            EXPECT_EQ(receiver.calls.back(), "connectState -3");
            EXPECT_FALSE(client->isConnected());
        } else {
            EXPECT_TRUE(client->isConnected());
        }
        // A case with an audio length of 0 has no voice to check. Otherwise the voice must be the
        // first call, as kept[0] is read.
        if (c.audio) {
            auto* voice = dynamic_cast<engine::Dictionary*>(receiver.kept[0].get());
            auto* audio = voice ? dynamic_cast<CFData*>(voice->objectForKey("d")) : nullptr;
            ASSERT_NE(audio, nullptr);
            EXPECT_EQ(audio->getDataLength(), c.audio) << "the audio whole";
        }
        receiver.calls.clear();
        receiver.kept.clear();
        client = nullptr;
        // The step empties the autorelease pool, which may hold the last reference to the client.
        // Then the server has to see the connection go, or the next connect() could take the old
        // client for the new one.
        director()->step(0);
        ASSERT_TRUE(server.waitForClientGone(5));
    }
}

// A connection that ends, however it ends, is reported once as -3; nothing of a broken frame is handed on.
TEST_F(PartyTranTest, AnEndedConnectionIsReportedOnceAndBrokenFramesAreDropped) {
    const std::string whole = frame(106, R"({"uid":"42"})");
    struct Case {
        const char* what;
        std::function<void(PartyServer&)> end;
    };
    // Frames open with two lengths, the total and the header. A cut at 6 bytes falls inside the
    // second; a header of 9 cannot fit a total of 4; 1048577 is one byte over 1 MiB. A total of 3
    // MiB with a header of 2 leaves nearly all of it as body.
    const Case cases[] = {
        {"cut inside a frame", [&](PartyServer& s) { s.sendCut(whole, whole.size() - 3); }},
        {"cut inside the lengths", [&](PartyServer& s) { s.sendCut(whole, 6); }},
        {"header longer than the total",
         [](PartyServer& s) { s.send(PartyServer::bigEndian(4) + PartyServer::bigEndian(9) + "{}{}"); }},
        {"header over its cap",
         [](PartyServer& s) { s.send(PartyServer::bigEndian(1048577) + PartyServer::bigEndian(1048577)); }},
        {"body over its cap",
         [](PartyServer& s) { s.send(PartyServer::bigEndian(3 * 1024 * 1024) + PartyServer::bigEndian(2)); }},
        {"server gone", [](PartyServer& s) { s.closeClient(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        connect();
        c.end(server);
        drainAfter({"connectState -3"});
        // drainAfter() stops at the first report, so these further drains are what would bring a
        // second one to light.
        for (int i = 0; i < 20; ++i) client->listenRecvData();
        EXPECT_EQ(receiver.calls, std::vector<std::string>{"connectState -3"}) << "reported once, nothing dispatched";
        EXPECT_FALSE(client->isConnected());
        const std::size_t written = server.receivedBytes().size();
        PartyLogic::create()->bowlClick();
        // The ping cannot be written, so the click made just before must stay counted as unsent
        // instead of being lost with it.
        client->sPing();
        EXPECT_EQ(server.receivedBytes().size(), written) << "nothing is written once the connection is gone";
        EXPECT_EQ(PartyLogic::create()->unsentBowlClicks(), 1) << "clicks no ping carried stay to be sent";
        // The click count outlives the client. Taking the one click back lets the next case expect
        // exactly 1 again.
        PartyLogic::create()->bowlClicksReported(1);
        receiver.calls.clear();
        client = nullptr;
        director()->step(0);
        ASSERT_TRUE(server.waitForClientGone(5));
    }
}

TEST_F(PartyTranTest, AConnectionThatCannotBeMadeIsReportedOnceAndNeverAsConnected) {
    // Starting and stopping a server yields a port number that was free a moment ago, so the
    // connect is refused rather than left hanging.
    PartyServer closed;
    const int port = closed.start();
    closed.stop();  // nothing listens there any more
    client = PartyTran::create("127.0.0.1", port);
    client->setPartyTranInterface(&receiver);
    drainAfter({"connectState -3"});
    for (int i = 0; i < 20; ++i) client->listenRecvData();
    EXPECT_EQ(receiver.calls, std::vector<std::string>{"connectState -3"});
    // Sending without a connection returns false.
    EXPECT_FALSE(client->sendMessage(nullptr, -1));
}

// Both threads end with the client, connected or still connecting, and a closed client writes nothing.
TEST_F(PartyTranTest, NoThreadOutlivesTheClient) {
    // Taken before connect(), so the threads that the fixture already runs are part of the
    // baseline.
    const int before = threadCount();
    connect();
    ASSERT_TRUE(server.send(frame(106, R"({"uid":"1"})")));
    drainAfter({"exitPartyToOtherHandle 1"});
    EXPECT_GT(threadCount(), before) << "the receive thread runs";
    client->close();
    // Checked once, without pumping: the thread must have ended by the time close() returns, not
    // some time later.
    EXPECT_EQ(threadCount(), before) << "close waits for the receive thread";
    const std::size_t written = server.receivedBytes().size();
    // The client object is still held here, so this tests a call on a closed client, which must
    // neither write nor fail.
    client->sExitParty();
    EXPECT_EQ(server.receivedBytes().size(), written);
    ASSERT_TRUE(server.waitForClientGone(5));

    // Dropped while its connect is still under way: a peer that never answers the handshake.
    client = PartyTran::create("10.255.255.1", 9);
    client->setPartyTranInterface(&receiver);
    // No drain has taken place, so no connection state has been reported yet; letting go of the
    // client must also end a connect that is still waiting.
    client = nullptr;
    director()->step(0);  // the autorelease pool lets go of it too
    EXPECT_EQ(threadCount(), before);

    // Dropped while connected and reading; a host name is looked up on the connect thread.
    connect("localhost");
    client = nullptr;
    director()->step(0);
    // Again a single check right after the release: the destructor itself has to wait for the
    // threads, here with the receive thread reading from an open connection.
    EXPECT_EQ(threadCount(), before);
}

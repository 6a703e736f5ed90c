// The older party-server client against the test party server: every frame it writes, every server message it hands on however the frames arrive, a flood handed on a budget at a time, a peer past the caps, a lost or failed connection told once, and its threads.
#include <gtest/gtest.h>

#include <dirent.h>

#include <functional>
#include <string>
#include <vector>

#include "PartyServer.h"
#include "club/Bar.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "net/ReplyValues.h"
#include "party/JoinPartyObject.h"
#include "party/PartyPlayerObject.h"
#include "party_legacy/PartyTransaction.h"
#include "party_legacy/PartyTransactionDelegate.h"
#include "shell/util/CFData.h"
#include "support/HostileFrames.h"
#include "support/HubTest.h"
#include "support/Pump.h"
#include "support/ReplyDict.h"

namespace {

// Drives a PartyTransaction over a loopback socket and checks both directions. Outgoing data
// passes from the client's send methods to the test server, whose recorded bytes are compared with
// the expected frames. Incoming data is written by the server, waits in the client until
// listenRecvData is called, and then reaches the Listener, which logs each callback as one string.
// A test therefore calls connect() first, which leaves the log empty, then makes the server act,
// drains, and compares the whole log. The thread count is taken before and after a client's life
// to show that its threads have ended.
int threadCount() {
    int n = 0;
    // On Linux this directory holds one entry per thread of the process. The names "." and ".."
    // are skipped by their leading dot, and the comparison adds 1 or 0. If the directory cannot be
    // opened the result is 0, and then the check that a connected client raises the count fails.
    if (DIR* tasks = ::opendir("/proc/self/task")) {
        while (const dirent* entry = ::readdir(tasks)) n += entry->d_name[0] != '.';
        ::closedir(tasks);
    }
    return n;
}

// Every call the client made, as "name argument".
struct Listener : PartyTransactionDelegate {
    std::vector<std::string> calls;
    // Runs parallel to calls: note() appends to both, with a null entry for a call that has no
    // object. The references keep dictionaries and arrays alive after the callback returns, so a
    // test can look inside them later.
    std::vector<engine::RefPtr<engine::Ref>> kept;
    static std::string of(engine::Dictionary* d, const char* key) { return ReplyValues::text(d, key); }
    void note(std::string call, engine::Ref* object = nullptr) {
        calls.push_back(std::move(call));
        kept.emplace_back(object);
    }
    // Logs the callback's name with the text under one key of its message: a move message with "x"
    // of "4" becomes "recvMoveMessage 4". The chosen key is what tells the messages of a test
    // apart.
    void n(const char* name, engine::Dictionary* m, const char* key) { note(std::string(name) + " " + of(m, key), m); }
    void RecvMessage(const std::string& t) override { note("RecvMessage " + t); }
    void connectState(int state) override { note("connectState " + std::to_string(state)); }
    // Logs the room's size and then the guests' ids in array order, so a room of 28 columns and 24
    // rows with two guests gives "recvJoinMessage 28x24 10001 20001". The cast relies on the array
    // holding PartyPlayerObject entries.
    void recvJoinMessage(Bar* bar, engine::Array* players) override {
        std::string guests;
        for (engine::Ref* p : *players) guests += " " + std::to_string(static_cast<PartyPlayerObject*>(p)->uid);
        note("recvJoinMessage " + std::to_string(bar->col) + "x" + std::to_string(bar->row) + guests, players);
    }
    void recvMoveMessage(engine::Dictionary* m) override { n("recvMoveMessage", m, "x"); }
    void recvAddOtherRole(engine::Dictionary* m) override { n("recvAddOtherRole", m, "uid"); }
    void recvRemoveOtherRole(int uid) override { note("recvRemoveOtherRole " + std::to_string(uid)); }
    void recvChairCount(engine::Dictionary* m) override { n("recvChairCount", m, "it"); }
    void recvParyInfo(engine::Dictionary* m) override { n("recvParyInfo", m, "name"); }
    void recvPartyDrinks(engine::Array*) override { note("recvPartyDrinks"); }
    // Logs how many items came, not their codes. The array itself is kept, and the budget test
    // reads the codes from it.
    void recvPartyItem(engine::Array* items) override {
        note("recvPartyItem " + std::to_string(items->count()), items);
    }
    void recvPartyInviteDance(int uid) override { note("recvPartyInviteDance " + std::to_string(uid)); }
    void recvPartyDance(engine::Dictionary* m) override { n("recvPartyDance", m, "re"); }
    void recvPartyDancePoint(engine::Dictionary* m) override { n("recvPartyDancePoint", m, "k"); }
    void recvPartyMessage(engine::Dictionary* m) override { n("recvPartyMessage", m, "msg"); }
    void recvPartyMessageAddFriends(int uid) override { note("recvPartyMessageAddFriends " + std::to_string(uid)); }
    void recvPartyMessageToFriends(engine::Dictionary* m) override { n("recvPartyMessageToFriends", m, "re"); }
    void recvPartyEffect(engine::Dictionary* m) override { n("recvPartyEffect", m, "t"); }
    void recvPartyMessageYaoqingDoujiu(engine::Dictionary* m) override { n("recvPartyMessageYaoqingDoujiu", m, "uid"); }
    void recvPartyOpenDoujiuMain(engine::Dictionary* m) override { n("recvPartyOpenDoujiuMain", m, "re"); }
    void recvPartyInitDice(engine::Dictionary* m) override { n("recvPartyInitDice", m, "dice"); }
    void recvPartyDoujiuOver(engine::Dictionary* m) override {
        note("recvPartyDoujiuOver " + of(m, "num") + "/" + of(m, "po"), m);
    }
    void recvPartyDoujiuSendMessage(engine::Dictionary* m) override { n("recvPartyDoujiuSendMessage", m, "num"); }
    void recvPartyDianGeGDT(engine::Dictionary* m) override { n("recvPartyDianGeGDT", m, "msg"); }
    void recvPartyDianGe(engine::Dictionary* m) override { n("recvPartyDianGe", m, "code"); }
    void recvPartyDianGePlayerRecord() override { note("recvPartyDianGePlayerRecord"); }
    void recvPartyError(engine::Dictionary* reply) override { n("recvPartyError", reply, "ret"); }
    void recvPartyGive(engine::Dictionary* m) override { n("recvPartyGive", m, "to"); }
    void recvPartyHotUP(engine::Dictionary* m) override { n("recvPartyHotUP", m, "hot"); }
    void recvPartySpeech(engine::Dictionary* m) override {
        auto* data = dynamic_cast<CFData*>(m->objectForKey("d"));
        note("recvPartySpeech " + of(m, "form") + " " +
                 (data ? std::string(reinterpret_cast<const char*>(data->getData()), data->getDataLength()) : "<none>"),
             m);
    }
    void recvPartyUpdateHot(engine::Dictionary* m) override { n("recvPartyUpdateHot", m, "pool"); }
};

// The shared hostile cases build their expected logs from these names, so they must match, letter
// for letter, what Listener writes.
const hostile::CallNames kNames{"recvPartyMessage", "recvPartyItem", "recvPartySpeech", "recvRemoveOtherRole",
                                "connectState"};

// Fixture with a running server, a listener and at most one client at a time. A test that needs
// several clients puts a new one in the same field, after dropping the old one.
class PartyTransactionTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        ASSERT_GT(server.start(), 0);
        // The 303 answer and the owner of a received item are both checked against this id.
        Global::instance()->ownPlayer.id = 10001;
    }
    void TearDown() override {
        // The client's reference goes first, while the server and the listener it was given still
        // exist.
        client = nullptr;
        server.stop();
        HubTest::TearDown();
    }
    // A client on the test server, drained until it told its connection.
    void connect() {
        // Must be emptied before the drain below, which stops at the first logged call: an entry
        // left from an earlier client would end the wait at once.
        listener.calls.clear();
        client = PartyTransaction::createWithForIp("127.0.0.1", server.port());
        // Set before the first drain, so that the connection's result has someone to go to.
        client->setDelegate(&listener);
        ASSERT_TRUE(drainUntil([&] { return !listener.calls.empty(); }));
        ASSERT_EQ(listener.calls, std::vector<std::string>{"connectState 0"});
        // The client can see its connection as made before the server has accepted it, because the
        // system completes the handshake on its own. Without this wait a test could send while the
        // server has no client yet.
        ASSERT_TRUE(server.waitForClient(5));
        listener.calls.clear();
    }
    // Drains once before each look at the condition, so the condition sees what that drain
    // delivered. A null client is allowed and just skips the drain.
    bool drainUntil(const std::function<bool()>& pred) {
        return pumpUntil([&] {
            if (client) client->listenRecvData();
            return pred();
        });
    }
    // Drains until as many calls as expected came, then a few more times, and compares.
    void expectCalls(const std::vector<std::string>& calls) {
        // The wait ends as soon as enough calls are in, so by itself it would miss one too many.
        // The ten further drains give a repeated call the chance to show up, and this is how "told
        // once" is checked.
        EXPECT_TRUE(drainUntil([&] { return listener.calls.size() >= calls.size(); })) << listener.calls.size();
        for (int i = 0; i < 10; ++i) client->listenRecvData();
        EXPECT_EQ(listener.calls, calls);
    }
    // The body is what follows the JSON header, such as the audio of a 178. A ret other than 0
    // makes an error reply: 106 with ret 407 arrives as recvPartyError and not as
    // recvRemoveOtherRole.
    static std::string frame(int id, const std::string& payload, const std::string& body = "", int ret = 0) {
        return PartyServer::serverFrame(id, payload, body, ret);
    }
    // sendMessageSpeech is given no bytes and no path, only its dictionary. It takes the audio
    // from this fixed file, so the file must be written before the call.
    static std::string writeSpeech(const std::string& bytes) {
        const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "speech.amr";
        engine::FileUtils::getInstance()->writeFileAtomically(path, bytes);
        return path;
    }

    PartyServer server;
    Listener listener;
    // Declared last and so destroyed first, before the listener it calls and the server it talks
    // to.
    engine::RefPtr<PartyTransaction> client;
};

}  // namespace

// The JSON writer's indented form, byte for byte, of each message; the ping, 104 and 203 carry "m" only.
TEST_F(PartyTransactionTest, EveryMessageGoesOutByteForByte) {
    connect();
    // The second part starts with a zero byte, so its length of 4 is given explicitly; without it
    // the string would end there and be empty. The 10 bytes in the file show that a zero does not
    // cut the audio short.
    const std::string speech = std::string("#!AMR\n") + std::string("\x00\x3c\x48\xf5", 4);
    writeSpeech(speech);
    auto* ids = engine::Array::create();
    ids->addObject(engine::String::create("20001"));
    ids->addObject(engine::String::create("20640"));

    client->sendPing();
    client->sendMessageForJoin(
        JoinPartyObject::createWith(replyDict({{"pid", "7301"}, {"uid", "10001"}, {"uname", "夜店老板"}})));
    client->sendMessageForMove(replyDict({{"op", "11"}, {"y", "3"}, {"x", "12"}}));
    // One method, two message numbers: uid "-1" goes out as 154, while uid "7" goes out as 153.
    client->sendMessageForActivity(replyDict({{"uid", "-1"}, {"c", "2"}}));
    client->sendMessageForActivity(replyDict({{"uid", "7"}, {"c", "2"}}));
    client->sendMessageForMessage(replyDict({{"msg", "大家好"}, {"uid", "-1"}}));
    client->sendMessageCloseDoujiu();
    client->sendMessageInvite(ids);
    EXPECT_TRUE(client->sendMessageMusic(replyDict({{"code", "m3"}})));
    EXPECT_TRUE(client->sendMessageSpeech(replyDict({{"form", "10001"}})));
    // Has to be the last send of this group, because the client counts as disconnected from here
    // on.
    client->sendMessageOutParty();

    // Compared as text, so the layout counts: four spaces a level, values as strings, and keys in
    // the order they were put in. The move message keeps "op", "y", "x", which sorting would
    // change.
    const std::vector<std::string> messages = {
        "{\n    \"m\": \"-1\"\n}",
        "{\n    \"m\": \"103\",\n    \"p\": {\n        \"pid\": \"7301\",\n        \"uid\": \"10001\",\n"
        "        \"uname\": \"夜店老板\"\n    }\n}",
        "{\n    \"m\": \"151\",\n    \"p\": {\n        \"op\": \"11\",\n        \"y\": \"3\",\n        \"x\": \"12\"\n "
        "   }\n}",
        "{\n    \"m\": \"154\",\n    \"p\": {\n        \"uid\": \"-1\",\n        \"c\": \"2\"\n    }\n}",
        "{\n    \"m\": \"153\",\n    \"p\": {\n        \"uid\": \"7\",\n        \"c\": \"2\"\n    }\n}",
        "{\n    \"m\": \"152\",\n    \"p\": {\n        \"msg\": \"大家好\",\n        \"uid\": \"-1\"\n    }\n}",
        "{\n    \"m\": \"203\"\n}",
        "{\n    \"m\": \"304\",\n    \"p\": {\n        \"ids\": [\n            \"20001\",\n            \"20640\"\n     "
        "   ]\n    }\n}",
        "{\n    \"m\": \"999\",\n    \"p\": {\n        \"code\": \"m3\"\n    }\n}",
    };
    // The server records one continuous stream, so the expected bytes are joined in the order of
    // the sends: nine plain messages, then the voice frame, then 104. That makes 11 frames, the
    // size of the list plus 2.
    std::string expected;
    for (const std::string& m : messages) expected += PartyServer::messageFrame(m);
    expected +=
        PartyServer::voiceFrame("{\n    \"m\": \"178\",\n    \"p\": {\n        \"form\": \"10001\"\n    }\n}", speech);
    expected += PartyServer::messageFrame("{\n    \"m\": \"104\"\n}");
    ASSERT_TRUE(server.waitForFrames(messages.size() + 2, 5));
    EXPECT_EQ(server.receivedBytes(), expected);

    // After 104 only the ping still goes out; voice needs the connection.
    EXPECT_FALSE(client->isConnected());
    // This one must vanish. The ping sent after it serves as a marker: once the ping has arrived
    // as the twelfth frame, an earlier message would already stand before it in the stream.
    client->sendMessageForMessage(replyDict({{"msg", "晚了"}, {"uid", "-1"}}));
    EXPECT_FALSE(client->sendMessageSpeech(replyDict({{"form", "10001"}})));
    client->sendPing();
    ASSERT_TRUE(server.waitForFrames(messages.size() + 3, 5));
    EXPECT_EQ(server.receivedBytes(), expected + PartyServer::messageFrame("{\n    \"m\": \"-1\"\n}"));
}

// Each server message reaches its operation, whether its frames come split or joined; "succee" is no connection.
TEST_F(PartyTransactionTest, EachServerMessageReachesItsOperation) {
    connect();
    // The own player, 10001, is among the guests and is expected in the log too: the client hands
    // the list on unfiltered.
    const std::string room = R"({"players":[{"uid":"10001"},{"uid":"20001","op":"12","it":"9105","pl":"1"}],)"
                             R"("col":"28","row":"24","sceneLevel":"3","builds":[]})";
    // These 35 frames lead to 31 calls. Four are passed over without a call: 151 with op "13",
    // 109, the bare "succee" and the text that is not JSON. Where "method" is "0" the number comes
    // from "m", so that frame still counts as a 151. The last 106 shows that frames are still read
    // after an error reply and unreadable text.
    const std::vector<std::string> frames = {
        frame(103, room),
        frame(105, R"({"uid":"20640"})"),
        frame(106, R"({"uid":"42"})"),
        frame(108, R"({"name":"周末派对"})"),
        frame(113, R"({"res":["item11","item16"]})"),
        frame(151, R"({"op":"11","x":"4"})"),
        frame(151, R"({"op":"12","it":"9105"})"),
        frame(151, R"({"op":"13","it":"1"})"),
        PartyServer::voiceFrame(R"({"ret":"0","method":"0","m":"151","p":{"op":"12","it":"by m"}})", ""),
        frame(152, R"({"msg":"你好"})"),
        frame(199, R"({"msg":"悄悄话"})"),
        frame(156, R"({"uid":"31"})"),
        frame(157, R"({"uid":"32"})"),
        frame(158, R"({"re":"1"})"),
        frame(159, R"({"re":"2"})"),
        frame(160, R"({"k":"v"})"),
        frame(161, R"({"uid":"33"})"),
        frame(162, R"({"re":"1"})"),
        frame(170, R"({"to":"34"})"),
        frame(177, R"({"hot":"600"})"),
        frame(178, R"({"form":"20001"})", "AMR-BYTES"),
        frame(179, R"({"pool":"900"})"),
        frame(196, R"({"msg":"点歌"})"),
        frame(198, R"({"t":"2"})"),
        frame(200, R"({"code":"m1"})"),
        frame(999, R"({"code":"m2"})"),
        frame(202, R"({"op":"1","dice":"12345"})"),
        frame(202, R"({"op":"2","num":"3"})"),
        frame(202, R"({"op":"3","num":"4","po":"5"})"),
        frame(202, R"({"op":"4","num":"4","po":"5"})"),
        frame(109, R"({})"),
        frame(106, R"({"uid":"43"})", "", 407),
        PartyServer::voiceFrame("succee", ""),
        PartyServer::voiceFrame("not json {", ""),
        frame(106, R"({"uid":"44"})"),
    };
    // The first piece, 2 bytes, ends inside the length fields that open a frame, so the client has
    // to keep partial lengths as well as partial text. The remaining frames arrive joined and have
    // to be separated again.
    ASSERT_TRUE(server.sendSplit(frames[0] + frames[1] + frames[2], {2, 3, 7, 1, 60}));
    ASSERT_TRUE(server.sendJoined(std::vector<std::string>(frames.begin() + 3, frames.end())));
    // The order is that of the frames. For 202 the op picks the callback: 1 the dice, 2 a bid, 3
    // and 4 the end. The frames for 3 and 4 carry the same "num" and "po", yet 3 is logged as
    // "4/5" and 4 as "0/0".
    expectCalls({"recvJoinMessage 28x24 10001 20001",
                 "recvAddOtherRole 20640",
                 "recvRemoveOtherRole 42",
                 "recvParyInfo 周末派对",
                 "recvPartyItem 2",
                 "recvMoveMessage 4",
                 "recvChairCount 9105",
                 "recvChairCount by m",
                 "recvPartyMessage 你好",
                 "recvPartyMessage 悄悄话",
                 "recvPartyInviteDance 31",
                 "recvPartyMessageYaoqingDoujiu 32",
                 "recvPartyDance 1",
                 "recvPartyOpenDoujiuMain 2",
                 "recvPartyDancePoint v",
                 "recvPartyMessageAddFriends 33",
                 "recvPartyMessageToFriends 1",
                 "recvPartyGive 34",
                 "recvPartyHotUP 600",
                 "recvPartySpeech 20001 AMR-BYTES",
                 "recvPartyUpdateHot 900",
                 "recvPartyDianGeGDT 点歌",
                 "recvPartyEffect 2",
                 "recvPartyDianGe m1",
                 "recvPartyDianGe m2",
                 "recvPartyInitDice 12345",
                 "recvPartyDoujiuSendMessage 3",
                 "recvPartyDoujiuOver 4/5",
                 "recvPartyDoujiuOver 0/0",
                 "recvPartyError 407",
                 "recvRemoveOtherRole 44"});
    // Handing on the 103 reply has moved the state to 1. The step to 2 comes from the caller,
    // through setInitStateOver.
    EXPECT_EQ(client->getInitState(), 1) << "the enter reply was handed on";
    client->setInitStateOver();
    EXPECT_EQ(client->getInitState(), 2);
}

// 302 is answered with 303 {"id": own id} and marks the player put out; 163, 164, 301 and 112 change the player.
TEST_F(PartyTransactionTest, MessagesTheClientAnswersItself) {
    connect();
    // Watching starts before the frames are sent, so the post caused by 301 is recorded.
    watch("SLOTMACHINE");
    ASSERT_TRUE(server.sendJoined(
        {frame(302, R"({"id":"10001"})"), frame(163, "{}"), frame(163, "{}"), frame(301, R"({"w":"50"})"),
         frame(112, R"({"res":{"coins":"300","cash":"2","hp":"1","point":"4"},"items":{"item11":"2"}})"),
         frame(106, R"({"uid":"9"})")}));
    // The closing 106 is a marker. Frames are handled in order, so once it is logged the five
    // before it have been dealt with, and the log shows that none of them reached the delegate.
    expectCalls({"recvRemoveOtherRole 9"});
    ASSERT_TRUE(server.waitForFrames(1, 5));
    EXPECT_EQ(server.frames()[0].header, "{\n    \"m\": \"303\",\n    \"p\": {\n        \"id\": \"10001\"\n    }\n}");
    EXPECT_TRUE(Global::instance()->kickedOutOfParty);
    // Two 163 frames came, and each counted one drink.
    EXPECT_EQ(Global::instance()->partyDrinksBoughtToday, 2);
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(ReplyValues::text(dynamic_cast<engine::Dictionary*>(posts()[0].object), "w"), "50");
    // Looked up through a PlayerLogic made here, not through anything the client handed over. The
    // "2" sent for item11 is its number, and the owner is the own player.
    ItemObj* item = PlayerLogic::create()->getItemByCode("item11");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->num, 2);
    EXPECT_EQ(item->ownerId, 10001);
}

// What came before the connection ended is handed on, then the loss is told once; nothing is sent after it.
TEST_F(PartyTransactionTest, ALostConnectionIsToldOnceAfterWhatCameBeforeIt) {
    const std::string whole = frame(106, R"({"uid":"42"})");
    struct Case {
        const char* what;
        std::function<void(PartyServer&)> end;
        std::vector<std::string> calls;
    };
    // In the first two cases the stream itself breaks off; in the last two the client ends the
    // connection because of the lengths it reads. 1048577 is one byte over 1 MiB, and the two
    // lengths alone are enough, with no header sent. In the last case a header of 9 cannot fit in
    // a total of 4. A frame cut 3 bytes short is not handed on.
    const Case cases[] = {
        {"a frame, then the server gone",
         [&](PartyServer& s) {
             s.send(whole);
             s.closeClient();
         },
         {"recvRemoveOtherRole 42", "connectState -1"}},
        {"cut inside a frame", [&](PartyServer& s) { s.sendCut(whole, whole.size() - 3); }, {"connectState -1"}},
        {"header over its cap",
         [](PartyServer& s) { s.send(PartyServer::bigEndian(1048577) + PartyServer::bigEndian(1048577)); },
         {"connectState -1"}},
        {"header longer than the total",
         [](PartyServer& s) { s.send(PartyServer::bigEndian(4) + PartyServer::bigEndian(9) + "{}{}"); },
         {"connectState -1"}},
    };
    writeSpeech("AMR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        connect();
        c.end(server);
        expectCalls(c.calls);
        EXPECT_FALSE(client->isConnected());
        EXPECT_TRUE(client->isClosed());
        ASSERT_TRUE(server.waitForClientGone(5));
        // The old client has to be gone before connect() makes the next one. Dropping the
        // reference and running one frame, without moving the clock, completes its release.
        client = nullptr;
        director()->step(0);
    }
}

// A drain hands on 64 units at most, a unit being a frame or one of the items a drop frame lists, and
// leaves the rest, in order, for the next drains.
TEST_F(PartyTransactionTest, EachDrainHandsOnItsBudgetAndLeavesTheRestInOrder) {
    connect();
    for (const hostile::BudgetCase& c : hostile::budgetCases(kNames)) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(server.send(c.bytes));
        // Waits without draining, on purpose: a drain while frames are still arriving would hand
        // on a part of them and shift where each later drain stops.
        ASSERT_TRUE(pumpUntil([&] { return client->waiting() == c.frames; })) << client->waiting();
        std::vector<std::string> handed;
        // Each expected list belongs to exactly one drain, so both logs are emptied before it.
        for (const auto& expected : c.drains) {
            listener.calls.clear();
            listener.kept.clear();
            client->listenRecvData();
            EXPECT_EQ(listener.calls, expected);
            // A drop frame larger than the budget is handed on in several arrays: 100 items on
            // their own would come as 64 and then 36. Their codes are strung together here and
            // must run item0, item1 and so on with no gap or repeat. Entries that are not arrays,
            // null ones included, are skipped by the cast.
            for (const auto& kept : listener.kept)
                if (auto* part = dynamic_cast<engine::Array*>(kept.get()))
                    for (engine::Ref* code : *part) handed.push_back(static_cast<engine::String*>(code)->getString());
        }
        listener.calls.clear();
        client->listenRecvData();
        EXPECT_TRUE(listener.calls.empty()) << "nothing is left over";
        for (std::size_t i = 0; i < handed.size(); ++i) ASSERT_EQ(handed[i], "item" + std::to_string(i)) << "in order";
    }
}

// A voice message of more than 256 KiB is dropped; a header of more than 1 MiB, or more than 16 MiB waiting
// for the drains, ends the connection, told once as -1, with nothing of what waited handed on.
TEST_F(PartyTransactionTest, APeerPastTheCapsLosesItsVoiceOrItsConnection) {
    for (const hostile::CapCase& c : hostile::capCases(kNames)) {
        SCOPED_TRACE(c.what);
        connect();
        // connect() empties calls but not kept, which still holds the null entry noted for
        // "connectState 0". Clearing it makes kept[0] the object of this case's first call.
        listener.kept.clear();
        c.send(server);
        // Again without draining, so that the backlog can build up to the amount the case expects
        // before anything is handed on.
        ASSERT_TRUE(pumpUntil([&] { return client->waiting() == c.waiting; })) << client->waiting();
        EXPECT_TRUE(drainUntil([&] { return listener.calls.size() >= c.calls.size(); }));
        for (int i = 0; i < 5; ++i) client->listenRecvData();
        std::vector<std::string> names;
        // Keeps the name up to the first space, so "recvPartySpeech 20001 ..." is compared without
        // its audio. A call logged without an argument has no space and stays whole.
        for (const std::string& call : listener.calls) names.push_back(call.substr(0, call.find(' ')));
        EXPECT_EQ(names, c.calls);
        // Closed is expected exactly when the case's last call is connectState; a dropped voice
        // message alone leaves the connection open.
        EXPECT_EQ(client->isClosed(), c.calls.back() == "connectState");
        if (c.calls.back() == "connectState") {
            EXPECT_EQ(listener.calls.back(), "connectState -1");
        }
        // A length other than 0 marks a case whose voice message must get through, as the first
        // call after connecting.
        if (c.audio) {
            auto* voice = dynamic_cast<engine::Dictionary*>(listener.kept[0].get());
            auto* audio = voice ? dynamic_cast<CFData*>(voice->objectForKey("d")) : nullptr;
            ASSERT_NE(audio, nullptr);
            EXPECT_EQ(audio->getDataLength(), c.audio) << "the audio whole";
        }
        listener.calls.clear();
        listener.kept.clear();
        // In cases where the connection survived, it is the client's release that closes it, so
        // the wait for the server to see it gone has to come after these two steps.
        client = nullptr;
        director()->step(0);
        ASSERT_TRUE(server.waitForClientGone(5));
    }
}

// A client that cannot connect, or has nowhere to connect to, says so once and writes nothing.
TEST_F(PartyTransactionTest, AConnectionThatCannotBeMadeIsToldOnce) {
    // Starting and stopping a server yields a port number on which nothing listens any more.
    PartyServer closed;
    const int port = closed.start();
    closed.stop();
    const std::function<PartyTransaction*()> makers[] = {
        [&] { return PartyTransaction::createWithForIp("127.0.0.1", port); },
        [] { return PartyTransaction::create(); },
    };
    for (const auto& make : makers) {
        listener.calls.clear();
        client = make();
        client->setDelegate(&listener);
        // Both ways of failing give -3, which is distinct from the -1 of a connection that was
        // made and then lost.
        expectCalls({"connectState -3"});
        EXPECT_FALSE(client->SendMessageForMethod(nullptr, 152));
    }
}

// Both threads end with the client, whether it is connected and reading or still connecting.
TEST_F(PartyTransactionTest, NoThreadOutlivesTheClient) {
    // Taken after SetUp has started the server, so threads that were running by then are part of
    // the baseline.
    const int before = threadCount();
    connect();
    ASSERT_TRUE(server.send(frame(106, R"({"uid":"1"})")));
    expectCalls({"recvRemoveOtherRole 1"});
    EXPECT_GT(threadCount(), before) << "the receive thread runs";
    // The count is read right after close() with no pumping between, so close() itself must wait
    // until the thread has ended.
    client->close();
    EXPECT_EQ(threadCount(), before) << "close waits for the receive thread";
    EXPECT_FALSE(client->SendMessage("{}"));
    ASSERT_TRUE(server.waitForClientGone(5));

    client = PartyTransaction::createWithForIp("10.255.255.1", 9);  // a peer that never answers the handshake
    // Dropped while the attempt to connect is still pending, so the release has to end that
    // attempt too and not leave its thread waiting.
    client = nullptr;
    director()->step(0);
    EXPECT_EQ(threadCount(), before);

    connect();
    // This time close() is not called: releasing a connected client must stop its threads by
    // itself.
    client = nullptr;
    director()->step(0);
    EXPECT_EQ(threadCount(), before);
}

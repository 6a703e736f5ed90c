// The request layer against the test game server: wire form, commit order, failures, shared result codes and shared reply fields.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/GetActiveTran.h"
#include "data/GetRecommendTran.h"
#include "data/HireTran.h"
#include "data/ItemLogic.h"
#include "data/LoginTran.h"
#include "data/PingLogic.h"
#include "data/PingTran.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "data/SetSignTextTran.h"
#include "data/StarHireTran.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/HttpClient.h"
#include "net/HttpRequset.h"
#include "net/Transaction.h"
#include "platform/PlatformChannel.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/hub/Global.h"
#include "support/LogCapture.h"
#include "support/ReplyDict.h"
#include "support/SessionTest.h"

namespace {

using engine::Dictionary;
using engine::RefPtr;

using Replies = std::vector<RefPtr<Dictionary>>;

// A request of the common pattern whose handler records the replies it is given.
class ProbeTran : public Transaction {
public:
    ProbeTran(std::string name, Dictionary* params, Replies* handled)
        : m_name(std::move(name)), m_params(params), m_handled(handled) {}
    engine::Ref* parseResponse(Dictionary* reply) override { return reply; }
    HttpRequset* returnHttpRequset() override {
        return HttpRequset::create(m_name, m_params.get(), Global::instance()->gameServerUrl);
    }
    void callBack(engine::Ref* data) override { m_handled->emplace_back(dynamic_cast<Dictionary*>(data)); }

private:
    std::string m_name;
    RefPtr<Dictionary> m_params;
    Replies* m_handled;
};

// Real request classes, with their hand-over recorded after it ran.
template <class Base>
class Recorded : public Base {
public:
    template <class... Args>
    explicit Recorded(Replies* handled, Args&&... args) : Base(std::forward<Args>(args)...), m_handled(handled) {}
    void callBack(engine::Ref* data) override {
        Base::callBack(data);
        m_handled->emplace_back(dynamic_cast<Dictionary*>(data));
    }

private:
    Replies* m_handled;
};

class RequestLayerTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        PingLogic::create()->startUpdate();
        PlayerLogic::create()->loginPending = true;
        Global::openWaitWin();
    }

    void probe(const std::string& name, Dictionary* params = nullptr) {
        Transaction::send<ProbeTran>(name, params, &handled);
    }
    // Commits one probe and waits until its reply was handled or its failure reported.
    void roundTrip(const std::string& name, Dictionary* params = nullptr) {
        const std::size_t before = server.requestCount();
        probe(name, params);
        ASSERT_TRUE(settle(before + 1));
    }
    RecordedRequest last() const { return server.requests().back(); }

    // Whether a failure left the session as a transport failure must: wait window closed, the network
    // box (OK only, back to the gate), heartbeat stopped, login guard cleared, handler not called.
    void expectTransportFailure() {
        EXPECT_EQ(Global::instance()->waitWindow, nullptr);
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(textOf(shown[0]), "老板,您的网络出故障,请重新尝试!");
        EXPECT_EQ(shown[0]->getMode(), 1);
        EXPECT_EQ(shown[0]->getOkName(), "MsgCommand_SYSTEM_ERROR");
        EXPECT_EQ(shown[0]->getOkObject(), nullptr);
        EXPECT_FALSE(PingLogic::create()->isRunning());
        EXPECT_FALSE(PlayerLogic::create()->loginPending);
        EXPECT_TRUE(handled.empty());
    }
    // Back to a session in which the player waits for a request.
    void restart() {
        for (MsgBoxWin* box : boxes()) box->removeFromParentAndCleanup(true);
        PingLogic::create()->startUpdate();
        PlayerLogic::create()->loginPending = true;
        Global::openWaitWin();
    }

    Replies handled;
};

std::vector<std::string> fieldNames(const RecordedRequest& request) {
    std::vector<std::string> names;
    for (const auto& [key, value] : request.form) names.push_back(key);
    return names;
}

}  // namespace

TEST_F(RequestLayerTest, SessionFieldsFollowTheLoginValue) {
    Global* hub = Global::instance();
    roundTrip("probe", replyDict({{"k", "v"}}));
    EXPECT_EQ(fieldNames(last()), (std::vector<std::string>{"fn", "s", "json"}));
    EXPECT_EQ(last().field("s"), "");

    for (int value : {0, -4}) {
        hub->sessionText = "abc";
        hub->loginValue = value;
        roundTrip("probe");
        EXPECT_EQ(fieldNames(last()), (std::vector<std::string>{"fn", "s", "json"})) << value;
    }

    hub->loginValue = 77;
    roundTrip("probe");
    EXPECT_EQ(fieldNames(last()), (std::vector<std::string>{"fn", "s", "json", "lt"}));
    EXPECT_EQ(last().field("lt"), "77");
    EXPECT_EQ(last().field("s"), "abc");
    EXPECT_EQ(last().header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(RequestLayerTest, RequestWithoutParametersSendsAnEmptyJsonField) {
    const std::size_t before = server.requestCount();
    Transaction::send<GetActiveTran>();
    ASSERT_TRUE(settle(before + 1));
    EXPECT_EQ(last().body, "fn=getActive&s=&json=");
    EXPECT_EQ(last().name, "getActive");
}

TEST_F(RequestLayerTest, ValuesReachTheServerUnchangedAndAddNoField) {
    const std::string awkward[] = {
        "a&b=c",  "1+1=2",      "100% sure",    "line one\nline two", "&fn=login&s=stolen",
        "%26%3D", "  spaced  ", "签名&昵称=+%", "trailing=",          "&",
    };
    Global* hub = Global::instance();
    hub->loginValue = 3;
    for (const std::string& text : awkward) {
        SCOPED_TRACE(text);
        hub->sessionText = text;
        auto* sign = replyDict({{"signText", text.c_str()}, {"city", "c"}, {"province", "p"}, {"phone", "1"}});
        const std::size_t before = server.requestCount();
        Transaction::send<SetSignTextTran>(sign, sign);
        auto* login = replyDict({{"code", text.c_str()}, {"password", text.c_str()}});
        Transaction::send<LoginTran>(login, text, text);
        ASSERT_TRUE(settle(before + 2));

        const auto requests = server.requests();
        const RecordedRequest& signature = requests[before];
        EXPECT_EQ(fieldNames(signature), (std::vector<std::string>{"fn", "s", "json", "lt"}));
        EXPECT_EQ(signature.field("fn"), "updateSignText");
        EXPECT_EQ(signature.field("s"), text);
        EXPECT_EQ(signature.params().value("signText", ""), text);
        const RecordedRequest& account = requests[before + 1];
        EXPECT_EQ(fieldNames(account), (std::vector<std::string>{"fn", "s", "json", "lt"}));
        EXPECT_EQ(account.params().value("password", ""), text);
        EXPECT_EQ(account.params().value("code", ""), text);
    }
}

TEST_F(RequestLayerTest, OneAtATimeInCommitOrderAndHandledInThatOrder) {
    // Owned by the handler rather than the test's stack: only the replies over the socket order the server
    // threads' last writes before the test ends, and ThreadSanitizer cannot see that.
    struct Counts {
        std::atomic<int> inFlight{0}, most{0};
    };
    const auto counts = std::make_shared<Counts>();
    server.setHandler("*", [counts](const RecordedRequest& request) {
        counts->most = std::max(counts->most.load(), ++counts->inFlight);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        --counts->inFlight;
        return Reply::json(R"({"ret":0,"n":")" + request.params().value("n", "") + R"("})");
    });
    constexpr int kCount = 12;
    for (int i = 0; i < kCount; ++i) probe(i % 2 ? "odd" : "even", replyDict({{"n", std::to_string(i).c_str()}}));
    ASSERT_TRUE(deliverUntil([&] { return handled.size() == kCount; }));

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), static_cast<std::size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(requests[i].params().value("n", ""), std::to_string(i));
        EXPECT_EQ(requests[i].name, i % 2 ? "odd" : "even");
        EXPECT_EQ(handled[i]->valueForKey("n")->getString(), std::to_string(i));
    }
    EXPECT_EQ(counts->most.load(), 1);
}

TEST_F(RequestLayerTest, RefusedConnectionIsATransportFailure) {
    GameServer gone;
    ASSERT_GT(gone.start(), 0);
    const std::string url = gone.gameUrl();
    gone.stop();
    Global::instance()->gameServerUrl = url;
    probe("probe");
    ASSERT_TRUE(deliverUntil([] { return !PingLogic::create()->isRunning(); }));
    expectTransportFailure();
}

TEST_F(RequestLayerTest, TimeOutIsATransportFailure) {
    engine::HttpClient::getInstance()->setTimeoutForRead(1);
    server.script("probe", Reply::json(R"({"ret":0,"t":"5000"})").after(std::chrono::seconds(4)));
    probe("probe");
    ASSERT_TRUE(deliverUntil([] { return !PingLogic::create()->isRunning(); }));
    expectTransportFailure();
    EXPECT_EQ(Global::instance()->serverTime, 0);
}

// HTTP errors and bodies that are not one JSON object: the network box, never "ret" 0.
TEST_F(RequestLayerTest, ErrorStatusAndBodiesThatAreNoObjectAreTransportFailures) {
    struct Case {
        const char* name;
        Reply reply;
    };
    const Case cases[] = {
        {"HTTP 500", Reply::raw(500, R"({"ret":0,"t":"5000","hp":"4"})", "application/json")},
        {"HTML page", Reply::raw(200, "<html><body>busy</body></html>", "text/html")},
        {"array", Reply::json(R"([{"ret":0,"t":"5000"}])")},
        {"number", Reply::json("0")},
        {"empty body", Reply::json("")},
        {"cut short", Reply::json(R"({"ret":0,"t":"5000")")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        server.script("probe", c.reply);
        roundTrip("probe");
        expectTransportFailure();
        EXPECT_EQ(Global::instance()->serverTime, 0);
        EXPECT_EQ(Global::instance()->ownPlayer.res.hp, 0);
        // The bridge's own "Assert error" box is not what the player sees for these.
        EXPECT_TRUE(engine::shownMessageBoxes().empty());
    }
}

TEST_F(RequestLayerTest, SharedResultCodesStopBeforeTheHandler) {
    struct Case {
        int ret;
        const char* posted;  // null: the session is ended instead
    };
    const Case cases[] = {
        {-1, nullptr},
        {-2, nullptr},
        {105, "MsgCommand_COINS_NOTENOUGH"},
        {106, "MsgCommand_CASH_NOTENOUGH"},
        {121, "MsgCommand_PARTYPOINT_NOTENOUGH"},
    };
    std::vector<std::string> posts;
    for (const char* name :
         {"MsgCommand_COINS_NOTENOUGH", "MsgCommand_CASH_NOTENOUGH", "MsgCommand_PARTYPOINT_NOTENOUGH"})
        engine::NotificationCenter::getInstance()->addObserver(
            nullptr, name, [&posts, name](engine::Ref*) { posts.emplace_back(name); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ret);
        posts.clear();
        restart();
        server.script("probe",
                      R"({"ret":)" + std::to_string(c.ret) +
                          R"(,"t":"5000","hp":"7","r":{"coins":"9"},"d":[{"code":"beer","coins":"3","num":"1"}]})");
        roundTrip("probe");
        EXPECT_TRUE(handled.empty());
        const Global* hub = Global::instance();
        EXPECT_EQ(hub->serverTime, 0);
        EXPECT_EQ(hub->ownPlayer.res.hp, 0);
        EXPECT_EQ(hub->ownPlayer.res.coins, 0);
        if (c.posted) {
            EXPECT_EQ(posts, std::vector<std::string>{c.posted});
            EXPECT_TRUE(PingLogic::create()->isRunning());
        } else {
            EXPECT_TRUE(posts.empty());
            EXPECT_FALSE(PingLogic::create()->isRunning());
            EXPECT_FALSE(PlayerLogic::create()->loginPending);
            // The box without the secretary; either answer goes back to the gate, and the wait window
            // stays until then.
            const auto shown = boxes();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(textOf(shown[0]),
                      c.ret == -1 ? "服务器系统错误，请重新登陆" : "您的账号在其他设备上登陆，请您重新登陆");
            EXPECT_EQ(shown[0]->getMode(), 2);
            EXPECT_EQ(shown[0]->getSecretarySprite(), nullptr);
            EXPECT_EQ(shown[0]->getOkName(), "MsgCommand_SYSTEM_ERROR");
            EXPECT_EQ(shown[0]->getCancelName(), "MsgCommand_SYSTEM_ERROR");
            EXPECT_NE(Global::instance()->waitWindow, nullptr);
        }
    }
}

TEST_F(RequestLayerTest, OtherResultCodesReachTheHandlerUnchanged) {
    struct Case {
        const char* body;
        const char* ret;  // as the handler finds it
    };
    const Case cases[] = {{R"({"ret":99,"x":"1"})", "99"}, {R"({"ret":"7"})", "7"}, {R"({"ret":"-3"})", "-3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        handled.clear();
        server.script("probe", c.body);
        roundTrip("probe");
        ASSERT_EQ(handled.size(), 1u);
        EXPECT_EQ(handled[0]->valueForKey("ret")->getString(), c.ret);
        EXPECT_TRUE(PingLogic::create()->isRunning());
    }
}

// A "ret" that is no integer, or none where the handler judges it, breaks the protocol: nothing of the
// reply is applied and the handler gets it with the protocol code, which it takes for a code it does not
// know. The leading digits of "7abc" or "1.5" are no result code either.
TEST_F(RequestLayerTest, ResultThatIsNoIntegerIsAProtocolError) {
    const char* const rets[] = {R"("E106")", "[0]",       R"({"a":0})",       "true", "1.5",
                                R"("")",     R"("7abc")", R"("99999999999")", nullptr};
    for (const char* ret : rets) {
        SCOPED_TRACE(ret ? ret : "no ret");
        restart();
        handled.clear();
        Global::instance()->ownPlayer.res.hp = 0;
        std::string body = R"({"t":"5000","hp":"4","r":{"coins":"9"})";
        if (ret) body += std::string(R"(,"ret":)") + ret;
        server.script("probe", body + "}");
        roundTrip("probe");
        ASSERT_EQ(handled.size(), 1u);
        EXPECT_EQ(handled[0]->valueForKey("ret")->getString(), "9001");
        EXPECT_EQ(Global::instance()->serverTime, 0);
        EXPECT_EQ(Global::instance()->ownPlayer.res.hp, 0);
        EXPECT_EQ(Global::instance()->ownPlayer.res.coins, 0);
        EXPECT_TRUE(PingLogic::create()->isRunning()) << "the session stands";
    }

    // A request the player waits on: its handler shows the failure box with that code.
    restart();
    server.script("getItems", R"({"ret":"E106","p":[]})");
    const std::size_t sent = server.requestCount();
    PlayerLogic::create()->loadItems();
    ASSERT_TRUE(settle(sent + 1));
    EXPECT_EQ(Global::instance()->waitWindow, nullptr);
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(textOf(shown[0]), "系统错误(错误码9001)");
}

TEST_F(RequestLayerTest, ProtocolErrorsOfBackgroundAndUnjudgedRequestsKeepTheirHandling) {
    testsupport::LogCapture log;
    // The heartbeat's poll: only logged, no box.
    Global::instance()->serverTime = 10;
    server.script("ping", R"({"ret":"E106","t":"5000"})");
    auto* params = replyDict({{"ping", "ping"}});
    Transaction::send<PingTran>(params);
    ASSERT_TRUE(settle(1));
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(Global::instance()->serverTime, 10);
    EXPECT_TRUE(log.contains("ping: 系统错误(错误码9001)"));
    EXPECT_NE(Global::instance()->waitWindow, nullptr);

    // A request whose handler once took a reply without "ret" as it was gets it with the protocol code.
    server.script("getRecommend", R"({"p":[]})");
    server.script("getRecommend", R"({"ret":"x","p":[]})");
    Transaction::send<Recorded<GetRecommendTran>>(&handled);
    Transaction::send<Recorded<GetRecommendTran>>(&handled);
    ASSERT_TRUE(settle(3));
    ASSERT_EQ(handled.size(), 2u);
    EXPECT_EQ(handled[0]->valueForKey("ret")->getString(), "9001");
    EXPECT_EQ(handled[1]->valueForKey("ret")->getString(), "9001");
}

// No request takes a reply without "ret" for a success, also those whose Part reads nothing of "ret":
// nothing is credited, paid, dismissed, listed or remembered, and where the player waits the failure box
// shows the protocol code.
TEST_F(RequestLayerTest, AReplyWithoutRetIsNoSuccessOnAnyRequest) {
    PlayerLogic* players = PlayerLogic::create();
    ASSERT_TRUE(SaveUserInfo::saveUserAndPassword("kept", "kept-pw"));
    const struct Case {
        const char* name;
        const char* reply;
        std::function<void()> send;
        bool box;  // the player waits: the failure box
    } cases[] = {
        {"buyItem", R"({"result":106})",
         [] { ItemLogic::create()->buyItem(engine::String::create("item11"), 3, 1, 0, nullptr); }, true},
        {"newBill", R"({"p":{"orderID":"o-1","id":"p-1"}})", [players] { players->newBill(60); }, true},
        {"fire", R"({"p":{}})", [players] { players->fireFriend(20912, 3, 5); }, true},
        {"getRecommend", R"({"p":[{"id":"20001","nickname":"n"}]})", [players] { players->loadRecommendFriend(); },
         false},
        {"oneKeyRegisted", R"({"p":{"name":"taken","pw":"taken-pw"}})", [players] { players->oneKey(); }, true},
        {"saveJWD", R"({})", [players] { players->saveJWD(116.3, 39.9); }, false},
    };
    watch("Recommend_Friend_Message");
    watch("stc_login_onekey_complete");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        platform::clearSentMessages();
        const std::size_t before = server.requestCount();
        server.script(c.name, c.reply);
        c.send();
        ASSERT_TRUE(settle(before + 1));
        ASSERT_EQ(server.requestsNamed(c.name).size(), 1u);
        EXPECT_EQ(players->getItemByCode("item11"), nullptr);
        EXPECT_TRUE(platform::sentMessages().empty()) << "no payment opened";
        EXPECT_TRUE(posts().empty());
        EXPECT_EQ(SaveUserInfo::loadUser(), "kept");
        const auto shown = boxes();
        if (c.box) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(textOf(shown[0]), "系统错误(错误码9001)");
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

// Replies are bounded before and while they are parsed: a flood is no answer of the game server.
TEST_F(RequestLayerTest, OversizedRepliesAreNoAnswer) {
    struct Case {
        const char* name;
        std::string body;
    };
    std::string many = R"({"ret":0,"t":"5000","p":[0)";
    for (std::size_t i = 1; i < Transaction::kMaxReplyValues; ++i) many += ",0";
    many += "]}";
    std::string deep = R"({"ret":0,"t":"5000","p":)" + std::string(Transaction::kMaxReplyDepth + 1, '[') +
                       std::string(Transaction::kMaxReplyDepth + 1, ']') + "}";
    const Case cases[] = {
        {"past the byte cap",
         R"({"ret":0,"t":"5000","pad":")" + std::string(Transaction::kMaxReplyBytes, 'x') + R"("})"},
        {"too many values", many},
        {"too deep", deep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        server.script("probe", Reply::json(c.body));
        roundTrip("probe");
        expectTransportFailure();
        EXPECT_EQ(Global::instance()->serverTime, 0);
    }
}

TEST_F(RequestLayerTest, UnknownCodeClosesTheWaitWindowAndSaysWhichCode) {
    Transaction::showUnknownCode(321);
    EXPECT_EQ(Global::instance()->waitWindow, nullptr);
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(textOf(shown[0]), "系统错误(错误码321)");
    EXPECT_EQ(shown[0]->getOkName(), "");
}

TEST_F(RequestLayerTest, ServerTimeTakesOnlyANonZeroNumber) {
    struct Case {
        const char* t;  // the reply's "t" as JSON
        std::int64_t expected;
    };
    // The clock is 64-bit: January 2038 and later are clocks too, not numbers out of range.
    const Case cases[] = {
        {R"("1700000000")", 1700000000},
        {R"("0")", 1234},
        {R"("soon")", 1234},
        {R"("")", 1234},
        {"55", 55},
        {R"({"a":"1"})", 1234},
        {R"("99999999999")", 99999999999LL},
        {R"("-20")", -20},
        {"2147483648", 2147483648LL},
        {"99999999999999999999", INT64_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        Global::instance()->serverTime = 1234;
        server.script("probe", std::string(R"({"ret":0,"t":)") + c.t + "}");
        roundTrip("probe");
        EXPECT_EQ(Global::instance()->serverTime, c.expected);
    }
}

TEST_F(RequestLayerTest, StaminaIsAChange) {
    struct Case {
        const char* field;  // "hp" member of the reply, or nothing
        int expected;
    };
    const Case cases[] = {{R"(,"hp":"")", 20}, {R"(,"hp":"-3")", 17}, {R"(,"hp":"5")", 25}, {"", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Global::instance()->ownPlayer.res.hp = 20;
        server.script("probe", std::string(R"({"ret":0)") + c.field + "}");
        roundTrip("probe");
        EXPECT_EQ(Global::instance()->ownPlayer.res.hp, c.expected);
    }
}

TEST_F(RequestLayerTest, ResourceChangesGoThroughThePlayerLogic) {
    Global* hub = Global::instance();
    hub->ownPlayer.res.coins = 100;
    hub->ownPlayer.res.starlightMax = 50;
    hub->ownPlayer.res.starlight = 45;
    int refreshes = 0;
    engine::NotificationCenter::getInstance()->addObserver(nullptr, "rootwin_resource_auto_update",
                                                           [&](engine::Ref*) { ++refreshes; });
    server.script("probe", R"({"ret":0,"r":{"coins":"-30","cash":"4","starlight":"20"}})");
    roundTrip("probe");
    EXPECT_EQ(hub->ownPlayer.res.coins, 70);
    EXPECT_EQ(hub->ownPlayer.res.cash, 4);
    EXPECT_EQ(hub->ownPlayer.res.starlight, 50);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(RequestLayerTest, DrinkSalesPayAndEmptyTheStock) {
    Global* hub = Global::instance();
    DrinkLogic* drinks = DrinkLogic::create();
    auto* beer = new Drink();
    beer->code = "beer";
    beer->id = 5;
    beer->num = 4;
    drinks->putDrink(beer, "beer");
    beer->release();
    hub->ownPlayer.res.coins = 10;
    hub->awaitingFirstReply = true;

    server.script("probe", R"({"ret":0,"d":[
        {"code":"beer","coins":"30","num":"9"},
        {"code":"rum","coins":"12","num":"1"},
        {"code":"beer","coins":"5","num":"1"}]})");
    roundTrip("probe");
    EXPECT_EQ(hub->ownPlayer.res.coins, 57);
    EXPECT_EQ(drinks->getDrinkByCode("beer")->num, 0);
    EXPECT_EQ(drinks->getDrinkByCode("rum"), nullptr);
    EXPECT_EQ(hub->firstReplyValue, 47);
    EXPECT_FALSE(hub->awaitingFirstReply);

    // Only the first reply after a login sets the value shown at the first build.
    server.script("probe", R"({"ret":0,"d":[{"code":"beer","coins":"8","num":"0"}]})");
    roundTrip("probe");
    EXPECT_EQ(hub->firstReplyValue, 47);
    EXPECT_EQ(hub->ownPlayer.res.coins, 65);
    EXPECT_EQ(handled.size(), 2u);
}

// Totals made from reply numbers saturate: a change of INT_MAX on top of what the player has neither
// wraps round to a negative balance nor is undefined.
TEST_F(RequestLayerTest, ResourceTotalsSaturateInsteadOfOverflowing) {
    Global* hub = Global::instance();
    PlayerRes& res = hub->ownPlayer.res;
    res.coins = 100;
    res.cash = -5;
    res.hp = 20;
    res.xp = INT_MAX - 1;
    res.starlightMax = INT_MAX;
    res.starlight = 10;
    server.script("probe", R"({"ret":0,"hp":"2147483647","r":{"coins":"2147483647","cash":"-2147483648",
        "xp":"99999999999","starlight":"2147483647"}})");
    roundTrip("probe");
    EXPECT_EQ(res.coins, INT_MAX);
    EXPECT_EQ(res.cash, INT_MIN);
    EXPECT_EQ(res.hp, INT_MAX);
    EXPECT_EQ(res.xp, INT_MAX);
    EXPECT_EQ(res.starlight, INT_MAX);

    // Sales on top of a full purse stay full, and so does the first-reply total.
    hub->awaitingFirstReply = true;
    server.script("probe", R"({"ret":0,"d":[{"code":"beer","coins":"2147483647","num":"1"},
        {"code":"beer","coins":"2147483647","num":"1"}]})");
    roundTrip("probe");
    EXPECT_EQ(res.coins, INT_MAX);
    EXPECT_EQ(hub->firstReplyValue, INT_MAX);
}

// A sale takes coins in and drinks out: an entry with a negative count or coin amount is refused
// whole, so no reply can empty the purse or refill the stock through a sale.
TEST_F(RequestLayerTest, SalesWithANegativeCountOrAmountAreRefused) {
    Global* hub = Global::instance();
    DrinkLogic* drinks = DrinkLogic::create();
    auto* beer = new Drink();
    beer->code = "beer";
    beer->num = 4;
    drinks->putDrink(beer, "beer");
    beer->release();
    hub->ownPlayer.res.coins = 50;
    testsupport::LogCapture log;
    server.script("probe", R"({"ret":0,"d":[
        {"code":"beer","coins":"10","num":"-6"},
        {"code":"beer","coins":"-40","num":"1"},
        {"code":"beer","coins":"3","num":"1"}]})");
    roundTrip("probe");
    EXPECT_EQ(hub->ownPlayer.res.coins, 53);
    EXPECT_EQ(drinks->getDrinkByCode("beer")->num, 3);
    EXPECT_TRUE(log.contains("2 entries with a negative amount refused"));
    ASSERT_EQ(handled.size(), 1u) << "the rest of the reply is handled";
}

// The layer applies what the game registered for a shared field, in the order of registration and before
// the request's own handler; a second registration of a key takes the first one's place.
TEST_F(RequestLayerTest, RegisteredFieldHandlersRunInTheirOrderBeforeTheRequest) {
    std::vector<std::string> calls;
    const auto record = [&](const char* tag) {
        return [&calls, &handled = handled, tag](engine::Ref* value) {
            const auto* text = dynamic_cast<engine::String*>(value);
            calls.push_back(std::string(tag) + "=" + (text ? text->getString() : "?") + " before " +
                            std::to_string(handled.size()));
        };
    };
    struct Unregister {
        ~Unregister() {
            Transaction::onReplyField("probeB", nullptr);
            Transaction::onReplyField("probeA", nullptr);
        }
    } unregister;
    Transaction::onReplyField("probeB", [](engine::Ref*) { ADD_FAILURE() << "replaced handler ran"; });
    Transaction::onReplyField("probeA", record("a"));
    Transaction::onReplyField("probeB", record("b"));

    server.script("probe", R"({"ret":0,"probeA":"1","probeB":"2"})");
    roundTrip("probe");
    EXPECT_EQ(calls, (std::vector<std::string>{"b=2 before 0", "a=1 before 0"}));
    ASSERT_EQ(handled.size(), 1u);

    // Fields a reply does not hold are not called; a refused session calls none.
    calls.clear();
    server.script("probe", R"({"ret":0,"probeA":"3"})");
    server.script("probe", R"({"ret":-2,"probeA":"4","probeB":"5"})");
    roundTrip("probe");
    roundTrip("probe");
    EXPECT_EQ(calls, std::vector<std::string>{"a=3 before 1"});
}

TEST_F(RequestLayerTest, EchoObjectReachesTheHandler) {
    auto* hire = replyDict({{"friendID", "2001"}, {"job", "2"}, {"level", "3"}, {"card", "0"}});
    auto* echo = replyDict({{"friendID", "2001"}, {"job", "2"}});
    auto* star = replyDict({{"code", "star7"}, {"job", "1"}});
    Transaction::send<Recorded<HireTran>>(&handled, hire, echo);
    Transaction::send<Recorded<StarHireTran>>(&handled, star);
    ASSERT_TRUE(deliverUntil([&] { return handled.size() == 2; }));
    EXPECT_EQ(handled[0]->objectForKey("oldParm"), echo);
    EXPECT_EQ(handled[1]->objectForKey("param"), star);
    EXPECT_EQ(handled[1]->objectForKey("oldParm"), nullptr);
    const auto requests = server.requests();
    EXPECT_EQ(requests[0].params().value("card", ""), "0");
    EXPECT_EQ(requests[1].name, "hireStar");
}

TEST_F(RequestLayerTest, NeitherBodiesNorSecretsAreLogged) {
    testsupport::LogCapture log;
    Global* hub = Global::instance();
    hub->sessionText = "SESSION-0f9c";
    hub->loginValue = 2;
    server.script("login", Reply::json(R"({"ret":102,"secret":"BODY-7d1e"})"));
    server.script("login", Reply::raw(500, "BODY-7d1e"));
    server.script("login", Reply::json("<BODY-7d1e>"));
    server.script("login", Reply::json(R"({"ret":-2,"m":"BODY-7d1e"})"));
    for (int i = 0; i < 4; ++i)
        Transaction::send<LoginTran>(replyDict({{"code", "me"}, {"password", "PASS-55aa"}}), "me", "PASS-55aa");
    ASSERT_TRUE(settle(4));
    EXPECT_GT(log.lines().size(), 0u);
    for (const char* secret : {"SESSION-0f9c", "PASS-55aa", "BODY-7d1e"}) EXPECT_FALSE(log.contains(secret)) << secret;
}

// Profile texts, recharge orders and promoter binding over the test game server.
#include <gtest/gtest.h>

#include <string>

#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "support/PlayerSession.h"

namespace {

// Drives the account commands of PlayerLogic against scripted server replies, then compares the
// request parameters, box texts, own player fields and payment messages with fixed expectations.
// SetUp logs in before a test acts, and the listener it registers gathers what the binding command
// posts into bound. The tests share state through Global and the PlayerLogic that create() hands
// out, so the loops put back what the next case depends on: they take the shown box away and empty
// bound.
class PlayerAccountTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        // Comes after the login, so platform messages sent up to this point cannot be counted by
        // pays().
        platform::clearSentMessages();
        engine::NotificationCenter::getInstance()->addObserver(&m_listener, "event_Bound_ID_Callback",
                                                               [this](engine::Ref* object) {
                                                                   auto* t = dynamic_cast<engine::String*>(object);
                                                                   bound.push_back(t ? t->getString() : "<none>");
                                                               });
    }
    // The callback captures this and m_listener is a member, so the observer has to go before the
    // fixture is destroyed.
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_listener);
        PlayerSessionTest::TearDown();
    }
    static std::vector<std::string> pays() {
        std::vector<std::string> texts;
        for (const platform::PlatformMessage& m : platform::sentMessages())
            if (m.name == "dreskpay") texts.push_back(m.text);
        return texts;
    }

    std::vector<std::string> bound;  // objects of "event_Bound_ID_Callback", as texts
    struct Listener : engine::Ref {
    } m_listener;
};

}  // namespace

TEST_F(PlayerAccountTest, OrderStartsAPaymentOnlyWhenWhole) {
    Global::instance()->channelId = 2;
    Global::instance()->serverId = 5;
    server.script("newBill", R"({"ret":"0","p":{"orderID":"A1","id":"p6"}})");
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->newBill(60); }));
    EXPECT_EQ(server.requestsNamed("newBill").back().params(),
              nlohmann::ordered_json({{"num", "60"}, {"cID", "2"}, {"sID", "5"}}));
    // The payment text joins the order ID, the amount asked for and the reply's id: A1, 60 and p6
    // give "A1/60/p6".
    EXPECT_EQ(pays(), std::vector<std::string>{"A1/60/p6"});

    struct Case {
        const char* reply;
        const char* box;
    };
    // The first reply is complete but has a non-zero ret, so the error code decides the box. The
    // others have ret 0 and fail on the content of p.
    const Case refused[] = {
        {R"({"ret":"3","p":{"orderID":"A2","id":"p6"}})", "系统错误(错误码3)"},
        {R"({"ret":"0","p":{"orderID":"","id":"p6"}})", "订单生成失败，请稍后再试"},
        {R"({"ret":"0","p":{"orderID":"A3"}})", "订单生成失败，请稍后再试"},
        {R"({"ret":"0","p":"A4/p6"})", "订单生成失败，请稍后再试"},
        {R"({"ret":"0"})", "订单生成失败，请稍后再试"},
        // A "/" inside a field would shift the payment text's fields.
        {R"({"ret":"0","p":{"orderID":"A5/9","id":"p6"}})", "订单生成失败，请稍后再试"},
        {R"({"ret":"0","p":{"orderID":"A6","id":"p/6"}})", "订单生成失败，请稍后再试"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.reply);
        server.script("newBill", c.reply);
        ASSERT_TRUE(exchange([] { PlayerLogic::create()->newBill(60); }));
        // The one payment is that of order A1 above, since the messages are not cleared between
        // cases. Each pass also relies on the previous refusal having ended its order, because a
        // pending one would hold back the next newBill.
        EXPECT_EQ(pays().size(), 1u);
        EXPECT_EQ(boxText(lastBox()), c.box);
        // Takes the box away so that lastBox() in the next pass cannot find this one and match its
        // text.
        if (MsgBoxWin* box = lastBox()) box->removeFromParent();
    }
}

TEST_F(PlayerAccountTest, SecondOrderWhilePendingSendsNothing) {
    server.script("newBill", R"({"ret":"0","p":{"orderID":"B1","id":"p1"}})");
    const std::size_t before = server.requestCount();
    // Both calls run back to back, before any reply is handled, so the second meets the first
    // one's pending order.
    PlayerLogic::create()->newBill(30);
    PlayerLogic::create()->newBill(30);
    // Waits for one request above the starting count, not two, as the second call is expected to
    // add none.
    ASSERT_TRUE(settle(before + 1));
    EXPECT_EQ(server.requestsNamed("newBill").size(), 1u);
    EXPECT_EQ(pays(), std::vector<std::string>{"B1/30/p1"});
    EXPECT_FALSE(PlayerLogic::create()->billPending);
    // The order is over: the next one goes out.
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->newBill(30); }));
    EXPECT_EQ(server.requestsNamed("newBill").size(), 2u);
}

TEST_F(PlayerAccountTest, SignTextsChangeOnlyOnSuccess) {
    Player& own = Global::instance()->ownPlayer;
    own.signText = "old";
    for (const char* reply : {R"({"ret":"97"})", R"({"ret":"8"})"}) {
        SCOPED_TRACE(reply);
        server.script("updateSignText", reply);
        ASSERT_TRUE(exchange([] { PlayerLogic::create()->setSignText("new", "C", "P", "123"); }));
        EXPECT_EQ(own.signText, "old");
    }
    // The refused request already carried all four new values, so the unchanged text comes from
    // the handling of the reply.
    EXPECT_EQ(server.requestsNamed("updateSignText").back().params(),
              nlohmann::ordered_json({{"signText", "new"}, {"city", "C"}, {"province", "P"}, {"phone", "123"}}));
    // No reply is scripted here, so the test server's own answer applies, and it is a success.
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->setSignText("new", "C", "P", "123"); }));
    EXPECT_EQ(own.signText, "new");
    EXPECT_EQ(own.city, "C");
    EXPECT_EQ(own.province, "P");
    EXPECT_EQ(own.phone, "123");
}

TEST_F(PlayerAccountTest, BindingOutcomes) {
    struct Case {
        const char* reply;
        const char* box;
        const char* posted;
        const char* bound;
    };
    // Refusals post "1" and success posts "2". The success case stands last because it overwrites
    // bindSpreader, which has to read "before" through the three refusals. The name in p goes into
    // the box, while the ID that was asked for, S42, is what gets stored.
    const Case cases[] = {
        {R"({"ret":"450"})", "绑定的ID不存在", "1", "before"},
        {R"({"ret":"452"})", "您已经于该ID成为绑定关系，无法再次绑定。", "1", "before"},
        {R"({"ret":"77"})", "系统错误(错误码77)", "1", "before"},
        {R"({"ret":"0","p":"Mia"})", "恭喜，玩家 Mia 成功成为您的推广人，系统将发送奖励邮件，请注意收取。", "2", "S42"},
    };
    Global::instance()->ownPlayer.bindSpreader = "before";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        bound.clear();
        server.script("bindingSpreader", c.reply);
        ASSERT_TRUE(exchange([] { PlayerLogic::create()->bindingSpreader("S42"); }));
        EXPECT_EQ(boxText(lastBox()), c.box);
        if (MsgBoxWin* box = lastBox()) box->removeFromParent();
        ASSERT_EQ(bound.size(), 1u);
        EXPECT_EQ(bound[0], c.posted);
        EXPECT_EQ(Global::instance()->ownPlayer.bindSpreader, c.bound);
    }
}

TEST_F(PlayerAccountTest, BuyCashIsClosedForGuestTypes) {
    for (int type : {0, 2}) {
        Global::instance()->ownPlayer.type = type;
        // The box is read straight after the call, without a server exchange.
        PlayerLogic::create()->buyCash(10);
        EXPECT_EQ(boxText(lastBox()), "暂未开放");
        if (MsgBoxWin* box = lastBox()) box->removeFromParent();
    }
    Global::instance()->ownPlayer.type = 1;
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->buyCash(10); }));
    // The count covers the whole test, so a single request also shows that the calls for types 0
    // and 2 sent none.
    EXPECT_EQ(server.requestsNamed("buyCash").size(), 1u);
}

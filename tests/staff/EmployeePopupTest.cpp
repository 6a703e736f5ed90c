// The employee popups over the test game server: soothing and punishing gestures sent as "pushMsg", the slap and kiss cards, the buy offer on 140, dismissal through "fire" and closing on a touch of the club.
#include <gtest/gtest.h>

#include <string>

#include "club/ItemObjectLayer.h"
#include "club/RoleControllLayer.h"
#include "data/ConfigLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "engine/io/HttpClient.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "social/Neighbor.h"
#include "staff/GuyongOneBtn.h"
#include "staff/GuyongTwoBtn.h"
#include "support/PlayerSession.h"

namespace {

constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;
constexpr int kFriend = 20912;  // "路人乙", level 5
constexpr int kPost = 2;

class EmployeePopupTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        PingLogic::create()->overUpdate();
        ASSERT_TRUE(pumpUntil([] {
            engine::Scene* running = engine::Director::getInstance()->getRunningScene();
            return running && running == Global::instance()->gameScene;
        }));
        // The club's own loads answered first: a late furniture reply rebuilds the item layer and its controller.
        ASSERT_TRUE(pumpUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
        ASSERT_NE(Global::instance()->itemObjectLayer, nullptr);
        m_controller = Global::instance()->itemObjectLayer->getRoleControll();
        ASSERT_NE(m_controller, nullptr);
    }

    // The popup through its opener: the role controller's employee popup over the friend of post 2.
    GuyongOneBtn* openPopup() {
        m_controller->addHdBtn(PlayerLogic::create()->getNeighborByID(kFriend), engine::Point(300, 200), kPost);
        step(0);
        return popup();
    }
    GuyongOneBtn* popup() const { return dynamic_cast<GuyongOneBtn*>(m_controller->getChildByTag(GuyongOneBtn::kTag)); }
    static GuyongTwoBtn* gestures(GuyongOneBtn* popup) {
        const auto found = childrenOf<GuyongTwoBtn>(popup);
        return found.empty() ? nullptr : found.back();
    }
    // A gesture pressed through the popup's own handler table.
    static void press(GuyongTwoBtn* g, const char* handler) {
        engine::SEL_CCControlHandler selector = g->onResolveCCBCCControlSelector(g, handler);
        ASSERT_NE(selector, nullptr) << handler;
        (g->*selector)(nullptr, kUp);
    }
    static bool buttonsEnabled(GuyongOneBtn* p) {
        bool any = false;
        for (const char* name : {"chengfaBtn", "anfuBtn", "jieguBtn"}) any |= p->getButton(name)->isEnabled();
        return any;
    }
    static void own(const char* code, int num) {
        ItemObj* item = ItemObj::createForCode(code, 10001);
        item->num = num;
        PlayerLogic::create()->putItem(item);
    }
    static int owned(const char* code) {
        const ItemObj* item = PlayerLogic::create()->getItemByCode(code);
        return item ? item->num : -1;
    }

    RoleControllLayer* m_controller = nullptr;
};

}  // namespace

TEST_F(EmployeePopupTest, EachGestureIsPushedFromItsPopupWhichThenCloses) {
    struct Case {
        bool soothe;
        const char* handler;
        const char* code;
    };
    const Case cases[] = {{true, "onXC", "1"}, {false, "onPJ", "2"}, {false, "onFZ", "4"},
                          {true, "onJJ", "5"}, {true, "onLW", "6"},  {false, "onJT", "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        GuyongOneBtn* p = openPopup();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(buttonsEnabled(p));
        if (c.soothe) p->onAnfu(nullptr, kUp);
        else p->onChengfa(nullptr, kUp);
        EXPECT_FALSE(buttonsEnabled(p));
        EXPECT_FALSE(p->getChildByTag(GuyongOneBtn::kPanelTag)->isVisible());
        GuyongTwoBtn* g = gestures(p);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->getNeighbor()->id, kFriend);

        ASSERT_TRUE(exchange([g, &c] { press(g, c.handler); }));
        EXPECT_EQ(server.requestsNamed("pushMsg").back().params(),
                  nlohmann::ordered_json({{"id", std::to_string(kFriend)}, {"code", c.code}}));
        EXPECT_EQ(boxText(lastBox()), "您的动作将通过推送消息的方式发送给对方");
        // The expression bubble shows at the popup's point.
        engine::Node* bubble = m_controller->getChildByTag(RoleControllLayer::kBubbleTag);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->getPosition(), engine::Point(300, 200));
        // The gesture popup goes; the first stays with its buttons off until the club is touched.
        EXPECT_EQ(gestures(p), nullptr);
        EXPECT_EQ(popup(), p);
        EXPECT_FALSE(buttonsEnabled(p));
        lastBox()->on_ok_click(nullptr, kUp);
        m_controller->closeHdBtn();
        step(0);
    }
}

TEST_F(EmployeePopupTest, TheSlapAndTheKissNeedTheirCards) {
    own("item33", 0);
    GuyongOneBtn* p = openPopup();
    ASSERT_NE(p, nullptr);
    p->onChengfa(nullptr, kUp);
    GuyongTwoBtn* g = gestures(p);
    ASSERT_NE(g, nullptr);
    // No card: the notice says so, nothing is sent and the gesture popup stays.
    EXPECT_EQ(sentBy([g] { press(g, "onBZ"); }), 0u);
    EXPECT_EQ(boxText(lastBox()), "巴掌卡数量不足");
    EXPECT_EQ(gestures(p), g);
    lastBox()->on_ok_click(nullptr, kUp);

    // With the card the slap is sent and the card used up.
    own("item33", 2);
    ASSERT_TRUE(exchange([g] { press(g, "onBZ"); }));
    EXPECT_EQ(server.requestsNamed("pushMsg").back().params()["code"], "3");
    EXPECT_EQ(owned("item33"), 1);
    lastBox()->on_ok_click(nullptr, kUp);
    m_controller->closeHdBtn();

    // The server finds the kiss card missing (140): the buy offer names it, its OK asks for the item,
    // and the card count stays.
    own("item34", 1);
    p = openPopup();
    p->onAnfu(nullptr, kUp);
    g = gestures(p);
    ASSERT_NE(g, nullptr);
    server.script("pushMsg", R"({"ret":140})");
    keep({"MsgCommand_NO_ITEM"});
    ASSERT_TRUE(exchange([g] { press(g, "onQW"); }));
    EXPECT_EQ(server.requestsNamed("pushMsg").back().params()["code"], "8");
    const Lang* lang = ConfigLogic::create()->getLangByCode("item34");
    ASSERT_NE(lang, nullptr);
    EXPECT_EQ(boxText(lastBox()), lang->name + "数量不足,是否立即购买？");
    EXPECT_EQ(owned("item34"), 1);
    lastBox()->on_ok_click(nullptr, kUp);
    step(0);
    ASSERT_EQ(keptNamed("MsgCommand_NO_ITEM").size(), 1u);
    EXPECT_EQ(stringOf(keptNamed("MsgCommand_NO_ITEM")[0].object.get()), "item34");
}

TEST_F(EmployeePopupTest, RefusedGesturesShowTheCodeAndUseNoCard) {
    own("item34", 1);
    GuyongOneBtn* p = openPopup();
    ASSERT_NE(p, nullptr);
    struct Case {
        const char* handler;
        const char* reply;
    };
    // 140 on a gesture without a card has nothing to offer; any other code is a failure.
    for (const Case& c : {Case{"onLW", R"({"ret":140})"}, Case{"onQW", R"({"ret":7})"}}) {
        SCOPED_TRACE(c.handler);
        p->onAnfu(nullptr, kUp);
        GuyongTwoBtn* g = gestures(p);
        ASSERT_NE(g, nullptr);
        server.script("pushMsg", c.reply);
        ASSERT_TRUE(exchange([g, &c] { press(g, c.handler); }));
        EXPECT_NE(boxText(lastBox()).find("系统错误(错误码"), std::string::npos) << boxText(lastBox());
        lastBox()->on_ok_click(nullptr, kUp);
        step(0);
    }
    EXPECT_EQ(owned("item34"), 1);
}

TEST_F(EmployeePopupTest, DismissingAsksThenFiresThePopupsPost) {
    GuyongOneBtn* p = openPopup();
    ASSERT_NE(p, nullptr);
    p->onJieGu(nullptr, kUp);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(m_controller->isPopupShown());
    EXPECT_EQ(boxText(lastBox()), "确认解雇 路人乙 吗？");
    MsgBoxWin* box = lastBox();
    ASSERT_TRUE(exchange([box] { box->on_ok_click(nullptr, kUp); }));
    EXPECT_EQ(server.requestsNamed("fire").back().params(),
              nlohmann::ordered_json::parse(R"({"friendID":"20912","job":"2","level":"5"})"));
}

TEST_F(EmployeePopupTest, ATouchOfTheClubClosesThePopup) {
    ASSERT_NE(openPopup(), nullptr);
    const engine::Size win = director()->getWinSize();
    engine::InputDriver::tap(win.width * 0.5f, win.height * 0.5f);
    step(0);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(m_controller->isPopupShown());
    // Only then can a new popup open.
    ASSERT_NE(openPopup(), nullptr);
    EXPECT_EQ(m_controller->getPopupPoint(), engine::Point(300, 200));
}

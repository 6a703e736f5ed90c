// The sign-in and online-reward requests against the test game server: what is sent, and what each reply changes and shows.
#include <gtest/gtest.h>

#include <string>

#include "data/ItemObj.h"
#include "data/LineRewardConfig.h"
#include "engine/ui/Control.h"
#include "events/ActivityLogic.h"
#include "events/OnlineRewardLogic.h"
#include "shell/hub/Global.h"
#include "support/PlayerSession.h"

namespace {

class SigninRequestsTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        keep({"stc_signin_visitlater_callback", "stc_signin_getit_callback", "online_reward_callback"});
    }
    static SigninInfo* info() { return ActivityLogic::create()->getSigninInfo(); }
    static ActivityLogic* logic() { return ActivityLogic::create(); }
    // The text of the open box, answered so that the next box is the last one.
    static std::string takeBox() {
        MsgBoxWin* box = lastBox();
        const std::string text = boxText(box);
        if (box) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        return text;
    }
    static int owned(const char* code) {
        const ItemObj* item = PlayerLogic::create()->getItemByCode(code);
        return item ? item->num : 0;
    }
};

}  // namespace

TEST_F(SigninRequestsTest, SigningInMarksTodayAndOpensNothingTwice) {
    // The bundled player: November 2023, day 14 unsigned, 11 days signed, day 7's reward claimed.
    ASSERT_NE(info(), nullptr);
    EXPECT_FALSE(info()->signedToday);
    EXPECT_EQ(info()->signedDays, 11);
    EXPECT_EQ(info()->dayRewards.size(), 30u);

    ASSERT_EQ(sentBy([] { logic()->signin(); }), 1u);
    const auto sent = server.requestsNamed("signin");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("json"), "");
    EXPECT_EQ(takeBox(), "获得物品: 钞票 * 800 ");
    EXPECT_TRUE(info()->signedToday);
    EXPECT_EQ(info()->dayRewards[13]->state, 1);
    EXPECT_EQ(info()->signedDays, 12);
    EXPECT_EQ(keptNamed("stc_signin_visitlater_callback").size(), 1u);
    EXPECT_EQ(Global::instance()->waitWindow.get(), nullptr);

    // Signed today: no second request.
    EXPECT_EQ(sentBy([] { logic()->signin(); }), 0u);
}

TEST_F(SigninRequestsTest, RefusedOrStrayRepliesChangeNothing) {
    const struct {
        const char* request;
        const char* reply;
        const char* box;
    } cases[] = {
        {"signin", R"({"ret":420})", "今天已经签到，不能重复签到！"},
        {"signin", R"({"ret":7})", "系统错误(错误码7)"},
        {"signin", R"({"ret":"E1"})", "系统错误(错误码9001)"},
        // A day outside the month credits nothing it names and marks nothing.
        {"signin", R"({"ret":0,"p":{"day":"31"}})", "获得物品: "},
        {"signin", R"({"ret":0,"p":{"day":"0"}})", "获得物品: "},
        {"fillCheck", R"({"ret":421})", "没有补签次数了"},
        {"fillCheck", R"({"ret":422})", "没有日期可以签到了"},
        {"fillCheck", R"({"ret":5})", "系统错误(错误码5)"},
        {"fillCheck", R"({"ret":0,"p":"45"})", "<no box>"},
        {"fillCheck", R"({"ret":0,"p":"-2"})", "<no box>"},
        {"getSigninReward", R"({"ret":423})", "没有奖励可以领取"},
        {"getSigninReward", R"({"ret":424})", "奖励已领取，无法重复领取"},
        {"getSigninReward", R"({"ret":3})", "系统错误(错误码3)"},
    };
    for (const auto& c : cases) {
        server.script(c.request, c.reply);
        const std::string request = c.request;
        ASSERT_EQ(sentBy([&request] {
                      if (request == "signin") logic()->signin();
                      else if (request == "fillCheck") logic()->fillCheck();
                      else logic()->getCumulativeReward("0");
                  }),
                  1u)
            << c.reply;
        EXPECT_EQ(takeBox(), c.box) << c.reply;
        EXPECT_FALSE(info()->signedToday) << c.reply;
        EXPECT_EQ(info()->signedDays, 11) << c.reply;
        EXPECT_EQ(info()->fillNum, 1) << c.reply;
        EXPECT_EQ(info()->takenCumulative.size(), 1u) << c.reply;
        EXPECT_EQ(Global::instance()->waitWindow.get(), nullptr) << c.reply;
    }
    for (const auto& day : info()->dayRewards) EXPECT_NE(day->state, 1 + 1);
    EXPECT_EQ(info()->dayRewards[2]->state, 0);
    EXPECT_TRUE(kept.empty());
}

TEST_F(SigninRequestsTest, FillInAndCumulativeClaimUpdateCountsPricesAndStates) {
    // VIP 2: 3 + 1 coin and 2 + 1 gold fill-ins, one used.
    EXPECT_EQ(info()->coinsFillLeft, 3);
    EXPECT_EQ(info()->cashFillLeft, 3);
    EXPECT_EQ(info()->coinsFillPrice, 2000);
    EXPECT_EQ(info()->cashFillPrice, 10);
    ASSERT_EQ(sentBy([] { logic()->fillCheck(); }), 1u);
    EXPECT_EQ(server.requestsNamed("fillCheck")[0].field("json"), "");
    EXPECT_EQ(info()->dayRewards[2]->state, 1);  // day 3, the bundled reply's
    EXPECT_EQ(info()->fillNum, 2);
    EXPECT_EQ(info()->signedDays, 12);
    EXPECT_EQ(info()->coinsFillLeft, 2);
    EXPECT_EQ(info()->coinsFillPrice, 2000);  // no row for a third fill-in: the price stays
    EXPECT_EQ(keptNamed("stc_signin_visitlater_callback").size(), 1u);
    EXPECT_EQ(lastBox(), nullptr);  // a fill-in credits nothing itself

    // The month's end reward (day "0", 30 days) opens once every day is signed, and is claimed as "0".
    TotalSigninReward* end = info()->cumulativeRewards[1].get();
    EXPECT_EQ(end->day, "30");
    EXPECT_EQ(end->state, 0);
    EXPECT_EQ(info()->cumulativeRewards[0]->state, 2);
    info()->signedDays = 30;
    logic()->updateSigninReward();
    EXPECT_EQ(end->state, 1);
    const int before = owned("item11");
    ASSERT_EQ(sentBy([] { logic()->getCumulativeReward("0"); }), 1u);
    EXPECT_EQ(server.requestsNamed("getSigninReward")[0].params(), nlohmann::ordered_json::parse(R"({"day":"0"})"));
    EXPECT_EQ(takeBox(), "获得物品: 体力药水 * 2 ");
    EXPECT_EQ(owned("item11"), before + 2);
    ASSERT_EQ(info()->takenCumulative.size(), 2u);
    EXPECT_EQ(info()->takenCumulative[1], "0");
    EXPECT_EQ(end->state, 2);  // recorded as "0", the text it sent, not its 30 days
    EXPECT_EQ(keptNamed("stc_signin_getit_callback").size(), 1u);
}

TEST_F(SigninRequestsTest, OnlineRewardPreviewClaimAndStatus) {
    OnlineRewardLogic* online = OnlineRewardLogic::create();
    // The bundled login: row 2 (an item) counting down.
    ASSERT_NE(online->getOnlineRewardInfo(), nullptr);
    EXPECT_EQ(online->getOnlineRewardInfo()->state, OnlineReward::kCountingDown);
    online->getNextReward();
    EXPECT_EQ(takeBox(), "下次在线奖励：  体力药水 * 1");

    // The status reply makes it ready only when it went through.
    server.script("updateOnlineRewardStatus", R"({"ret":8})");
    ASSERT_EQ(sentBy([online] { online->updateStatus(); }), 1u);
    EXPECT_EQ(online->getOnlineRewardInfo()->state, OnlineReward::kCountingDown);
    EXPECT_EQ(lastBox(), nullptr);  // a background request only logs
    ASSERT_EQ(sentBy([online] { online->updateStatus(); }), 1u);
    EXPECT_EQ(online->getOnlineRewardInfo()->state, OnlineReward::kReady);

    // Refusals leave the record as it was.
    const struct {
        const char* reply;
        const char* box;
    } refusals[] = {{R"({"ret":440})", "非领奖状态，无法领奖"}, {R"({"ret":12})", "系统错误(错误码12)"}};
    for (const auto& r : refusals) {
        const OnlineReward* record = online->getOnlineRewardInfo();
        server.script("getOnlineReward", r.reply);
        ASSERT_EQ(sentBy([online] { online->getReward(); }), 1u);
        EXPECT_EQ(takeBox(), r.box);
        EXPECT_EQ(online->getOnlineRewardInfo(), record);
        EXPECT_EQ(online->getOnlineRewardInfo()->state, OnlineReward::kReady);
    }
    EXPECT_TRUE(keptNamed("online_reward_callback").empty());

    // A claim starts the next row's countdown; the last row's claim ends the chain.
    Global::instance()->serverTime = 1700000000;
    ASSERT_EQ(sentBy([online] { online->getReward(); }), 1u);
    EXPECT_EQ(takeBox(), "获得物品: 体力药水 * 1 ");
    const OnlineReward* next = online->getOnlineRewardInfo();
    EXPECT_EQ(next->state, OnlineReward::kCountingDown);
    ASSERT_NE(next->row, nullptr);
    EXPECT_EQ(next->row->index, 3);
    EXPECT_EQ(next->dueTime, 1700000000 + next->row->time * 60);
    EXPECT_EQ(keptNamed("online_reward_callback").size(), 1u);
    online->updateOnlineReward(6, 1);
    ASSERT_EQ(sentBy([online] { online->getReward(); }), 1u);
    takeBox();
    EXPECT_EQ(online->getOnlineRewardInfo()->state, OnlineReward::kAllTaken);
    EXPECT_EQ(online->getOnlineRewardInfo()->row, nullptr);
    EXPECT_EQ(Global::instance()->waitWindow.get(), nullptr);
}

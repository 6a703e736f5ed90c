// The month's sign-in record built from the load reply: month lengths, day states, fill-in counts and prices, cumulative states.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Dictionary.h"
#include "events/ActivityLogic.h"
#include "net/JsonDictCodec.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"
#include "support/LoadedConfig.h"

namespace {

constexpr const char* kBundle = R"JSON({"item": [
    {"code": "coins", "skin": "sk_coins", "icon": "ic_coins"},
    {"code": "cash", "skin": "sk_cash", "icon": "ic_cash"},
    {"code": "item11", "skin": "sk_item11", "icon": "ic_item11"}]})JSON";

// The constants of a month: 3 coin and 2 gold fill-ins (one more each for VIP), day rewards on days 1, 2,
// 3 and 5, cumulative rewards after 2 days and at the month's end, two price rows each.
constexpr const char* kConstants = R"JSON({
    "coinsFillNum": {"value": "3"}, "cashFillNum": {"value": "2"},
    "vipCoinsFillNum": {"value": "1"}, "vipCashFillNum": {"value": "1"},
    "todaySigninReward": {"value": "[{\"day\":\"1\",\"type\":\"6\",\"code\":\"\",\"num\":\"800\"},{\"day\":\"2\",\"type\":\"4\",\"code\":\"\",\"num\":\"5\"},{\"day\":\"3\",\"type\":\"2\",\"code\":\"item11\",\"num\":\"1\"},{\"day\":\"5\",\"type\":\"9\",\"code\":\"\",\"num\":\"7\"}]"},
    "signinReward": {"value": "[{\"day\":\"2\",\"reward\":[{\"code\":\"item11\",\"num\":\"2\"},{\"code\":\"cash\",\"num\":\"3\"}]},{\"day\":\"0\",\"reward\":[{\"code\":\"coins\",\"num\":\"900\"}]}]"},
    "coinsFillCost": {"value": "[{\"count\":\"1\",\"num\":\"1000\"},{\"count\":\"2\",\"num\":\"2000\"},{\"count\":\"2\",\"num\":\"2500\"}]"},
    "cashFillCost": {"value": "[{\"count\":\"1\",\"num\":\"5\"},{\"count\":\"2\",\"num\":\"10\"}]"}})JSON";

class SigninRecordTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Singletons::resetAll();
        config = std::make_unique<testsupport::LoadedConfig>(kBundle);
    }
    void TearDown() override {
        config.reset();
        Singletons::resetAll();
        EngineTest::TearDown();
    }

    static SigninInfo* build(const std::string& markerJson, const char* constantsJson = kConstants) {
        engine::RefPtr<engine::Dictionary> marker(JsonDictCodec::deserializeObject(markerJson));
        engine::RefPtr<engine::Dictionary> constants(JsonDictCodec::deserializeObject(constantsJson));
        EXPECT_TRUE(marker && constants);
        ActivityLogic::create()->cacheActivityInfo(marker.get(), constants.get());
        return ActivityLogic::create()->getSigninInfo();
    }
    static std::string month(int month, int year, int day, const char* signin, int fillNum = 0,
                             const char* taken = "[]") {
        return R"({"fillNum":")" + std::to_string(fillNum) + R"(","fillStatus":"3","currDay":")" + std::to_string(day) +
               R"(","currMonth":")" + std::to_string(month) + R"(","currYear":")" + std::to_string(year) +
               R"(","signin":")" + signin + R"(","signinReward":")" + taken + R"("})";
    }
    std::unique_ptr<testsupport::LoadedConfig> config;
};

}  // namespace

TEST_F(SigninRecordTest, MonthLengthAndDayStatesFollowTheCalendar) {
    const struct {
        int month, year, days;
    } months[] = {{2, 2000, 29}, {2, 2024, 29}, {2, 2100, 28}, {2, 2023, 28}, {4, 2024, 30}, {12, 2024, 31}};
    for (const auto& m : months) {
        // Three entries: day 1 signed, day 2 missed, day 3 (today) signed as 1, not 2; the rest unlisted.
        SigninInfo* info = build(month(m.month, m.year, 3, "[2,0,1]"));
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->dayRewards.size(), static_cast<std::size_t>(m.days)) << m.month << "/" << m.year;
        EXPECT_EQ(ActivityLogic::daysOfMonth(m.month, m.year), m.days);
        EXPECT_EQ(info->dayRewards[0]->state, 1);
        EXPECT_EQ(info->dayRewards[1]->state, 0);
        EXPECT_EQ(info->dayRewards[2]->state, 1);
        EXPECT_EQ(info->dayRewards[3]->state, -1);
        EXPECT_EQ(info->dayRewards[m.days - 1]->state, -1);
        EXPECT_FALSE(info->signedToday);  // today's 1 is not the 2 of a finished sign-in
        EXPECT_EQ(info->signedDays, 2);
        EXPECT_EQ(info->todayIndex, 2);
        EXPECT_EQ(info->fillStatus, 3);
    }
    EXPECT_EQ(ActivityLogic::daysOfMonth(13, 2024), 0);

    // A list shorter than today: past days and today read not signed.
    SigninInfo* info = build(month(11, 2023, 14, "[2,2,0,2,2,2,2,0,2,2,2,2,2,2]"));
    EXPECT_TRUE(info->signedToday);
    EXPECT_EQ(info->signedDays, 12);
    info = build(month(11, 2023, 14, "[2,2]"));
    EXPECT_FALSE(info->signedToday);
    EXPECT_EQ(info->dayRewards[13]->state, 0);
    EXPECT_EQ(info->dayRewards[14]->state, -1);

    // Pictures by type: coins, gold, an item; another type and a day without an entry have none.
    EXPECT_EQ(info->dayRewards[0]->picture, "sk_coins");
    EXPECT_EQ(info->dayRewards[0]->num, 800);
    EXPECT_EQ(info->dayRewards[1]->picture, "sk_cash");
    EXPECT_EQ(info->dayRewards[2]->picture, "sk_item11");
    EXPECT_EQ(info->dayRewards[3]->picture, "");
    EXPECT_EQ(info->dayRewards[4]->picture, "");
    EXPECT_EQ(info->dayRewards[4]->num, 7);

    // A garbled list or month builds a record without days rather than failing.
    info = build(R"({"currDay":"3","currMonth":"14","currYear":"2024","signin":"not json"})");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->dayRewards.empty());
    EXPECT_FALSE(info->signedToday);
}

TEST_F(SigninRecordTest, FillInCountsAndPricesFollowTheUsedFillIns) {
    const struct {
        int vip, fillNum, coinsLeft, cashLeft, coinsPrice, cashPrice;
    } cases[] = {
        {0, 0, 3, 2, 1000, 5},                        // coins first
        {0, 1, 2, 2, 2500, 10},                       // the last of two matching rows
        {0, 3, 0, 2, 0, 0},                           // coins used up: gold follows; no row for a fourth fill-in
        {0, 4, 0, 1, 0, 0},     {0, 6, 0, -1, 0, 0},  // beyond both totals
        {2, 0, 4, 3, 1000, 5},                        // VIP adds one of each
        {2, 4, 0, 3, 0, 0},
    };
    for (const auto& c : cases) {
        Global::instance()->ownPlayer.vip = c.vip;
        SigninInfo* info = build(month(5, 2024, 10, "[]", c.fillNum));
        EXPECT_EQ(info->fillNum, c.fillNum);
        EXPECT_EQ(info->coinsFillLeft, c.coinsLeft) << c.vip << "/" << c.fillNum;
        EXPECT_EQ(info->cashFillLeft, c.cashLeft) << c.vip << "/" << c.fillNum;
        EXPECT_EQ(info->coinsFillPrice, c.coinsPrice) << c.vip << "/" << c.fillNum;
        EXPECT_EQ(info->cashFillPrice, c.cashPrice) << c.vip << "/" << c.fillNum;
    }
    // A recount after a fill-in without a price row for the next one keeps the price shown.
    Global::instance()->ownPlayer.vip = 0;
    SigninInfo* info = build(month(5, 2024, 10, "[]", 1));
    info->fillNum = 2;
    ActivityLogic::create()->updateFillNum();
    ActivityLogic::create()->updateFillCost();
    EXPECT_EQ(info->coinsFillLeft, 1);
    EXPECT_EQ(info->coinsFillPrice, 2500);
    EXPECT_EQ(info->cashFillPrice, 10);
}

TEST_F(SigninRecordTest, CumulativeRewardsOpenWithSignedDaysAndCloseWhenClaimed) {
    // April: day "0" means 30 signed days.
    SigninInfo* info = build(month(4, 2024, 3, "[2,2]"));
    ASSERT_EQ(info->cumulativeRewards.size(), 2u);
    TotalSigninReward* two = info->cumulativeRewards[0].get();
    TotalSigninReward* end = info->cumulativeRewards[1].get();
    EXPECT_EQ(two->state, 1);
    EXPECT_EQ(two->dayCode, "2");
    ASSERT_EQ(two->rewards.size(), 2u);
    EXPECT_EQ(two->rewards[0]->picture, "sk_item11");
    EXPECT_EQ(two->rewards[0]->num, 2);
    EXPECT_EQ(two->rewards[1]->picture, "sk_cash");
    EXPECT_EQ(end->state, 0);
    EXPECT_EQ(end->dayCode, "0");
    EXPECT_EQ(end->day, "30");
    ASSERT_EQ(end->rewards.size(), 1u);

    // One signed day is one short of the two-day reward.
    info = build(month(4, 2024, 3, "[2,0]"));
    EXPECT_EQ(info->cumulativeRewards[0]->state, 0);

    info = build(month(2, 2100, 3, "[2,2]", 0, R"([\"2\"])"));
    EXPECT_EQ(info->cumulativeRewards[0]->state, 2);
    EXPECT_EQ(info->cumulativeRewards[1]->day, "28");

    // Every day of the month signed opens the end reward; a state never falls back.
    info = build(month(2, 2024, 29, "[2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2]"));
    EXPECT_EQ(info->cumulativeRewards[1]->day, "29");
    EXPECT_EQ(info->cumulativeRewards[1]->state, 1);
    info->signedDays = 0;
    ActivityLogic::create()->updateSigninReward();
    EXPECT_EQ(info->cumulativeRewards[1]->state, 1);
}

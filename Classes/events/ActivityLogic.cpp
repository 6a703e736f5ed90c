// The sign-in logic: the month's record from the load reply and the replies of the three sign-in requests.
#include "events/ActivityLogic.h"

#include <algorithm>
#include <vector>

#include "data/ConfigLogic.h"
#include "data/ItemConfig.h"
#include "data/ItemLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "events/FillCheckTran.h"
#include "events/GetSigninRewardTran.h"
#include "events/SigninTran.h"
#include "net/JsonDictCodec.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"

namespace {

// Holds the month's sign-in record and moves it on as replies arrive. cacheActivityInfo builds a
// fresh record from the load data; after that signin, fillCheck and getCumulativeReward only send
// requests, and the record changes in the matching callback once ret is 0. The callbacks recompute
// the derived values (fill-ins left, prices, claim states) before they post, so observers read a
// finished record. Until cacheActivityInfo has run the record is null, which the update methods
// and callbacks allow for.
constexpr const char* kAlreadySignedText = "今天已经签到，不能重复签到！";
constexpr const char* kNoFillLeftText = "没有补签次数了";
constexpr const char* kNoDayToFillText = "没有日期可以签到了";
constexpr const char* kNothingToClaimText = "没有奖励可以领取";
constexpr const char* kClaimedAlreadyText = "奖励已领取，无法重复领取";

// A list the reply holds as a JSON array text (or, from a lenient server, as an array itself); an empty
// list for anything else, with a log line, so a garbled field leaves the month without that part.
engine::RefPtr<engine::Array> listOf(const engine::Dictionary* dict, const char* key) {
    if (engine::Array* array = ReplyValues::arrayAt(dict, key)) return engine::RefPtr<engine::Array>(array);
    const std::string& text = ReplyValues::text(dict, key);
    engine::Array* parsed = text.empty() ? nullptr : JsonDictCodec::deserializeArray(text);
    if (!parsed) {
        if (!text.empty()) engine::log(engine::LogLevel::Warn, "sign-in: %s is no list", key);
        return engine::RefPtr<engine::Array>(engine::Array::create());
    }
    return engine::RefPtr<engine::Array>(parsed);
}

// "value" of the constant stored under the key.
const engine::Dictionary* constant(const engine::Dictionary* constants, const char* key) {
    return ReplyValues::dictIn(constants, key);
}

int constantValue(const engine::Dictionary* constants, const char* key) {
    return ReplyValues::integer(constant(constants, key), "value");
}

int integerOfEntry(engine::Ref* entry) {
    auto* text = dynamic_cast<engine::String*>(entry);
    return text ? ReplyValues::integerOf(text->getCString()) : 0;
}

std::string skinOf(const std::string& code) {
    const ItemConfig* item = ConfigLogic::create()->getItemConfig(code);
    return item ? item->skin : std::string();
}

std::vector<SigninInfo::FillCost> costsOf(const engine::Array& rows) {
    std::vector<SigninInfo::FillCost> costs;
    for (engine::Ref* object : rows) {
        auto* row = dynamic_cast<engine::Dictionary*>(object);
        if (!row) continue;
        costs.push_back({ReplyValues::integer(row, "count"), ReplyValues::integer(row, "num")});
    }
    return costs;
}

void priceOf(const std::vector<SigninInfo::FillCost>& costs, int count, int& price) {
    for (const SigninInfo::FillCost& row : costs)
        if (row.count == count) price = row.num;  // the last matching row wins
}

void post(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name); }

// A reply without a dictionary under "p" credits nothing. The object takeReward returns is
// released at once because nothing here keeps it.
void creditReward(engine::Dictionary* reply) {
    if (engine::Dictionary* reward = ReplyValues::dictAt(reply, "p"))
        ItemLogic::create()->takeReward(reward, true)->release();
}

}  // namespace

ActivityLogic* ActivityLogic::create() { return instance(); }

int ActivityLogic::daysOfMonth(int month, int year) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // This check guards the table index below. The 0 it gives for a bad month makes
    // cacheActivityInfo build no days, after which markSigned refuses every day.
    if (month < 1 || month > 12) return 0;
    // Century years need the 400 rule: 2024 and 2000 give 29, while 1900 falls through to the
    // table's 28.
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
    return kDays[month - 1];
}

// The order of the steps matters: fill-in totals before updateFillNum, the signed-day count and
// the claimed list before the cumulative rewards are judged, and the cost rows before
// updateFillCost. A second call replaces the whole record instead of merging into it.
void ActivityLogic::cacheActivityInfo(const engine::Dictionary* marker, const engine::Dictionary* constants) {
    engine::RefPtr<SigninInfo> info = engine::adopt(new SigninInfo());
    // Stored before it is filled because updateFillNum, updateSigninReward and updateFillCost work
    // on m_signin, not on the local pointer.
    m_signin = info;
    info->fillNum = ReplyValues::integer(marker, "fillNum");
    info->fillStatus = ReplyValues::integer(marker, "fillStatus");
    info->coinsFillTotal = constantValue(constants, "coinsFillNum");
    info->cashFillTotal = constantValue(constants, "cashFillNum");
    if (GlobalPlayers::get()->ownPlayer.vip > 0) {
        info->coinsFillTotal = ReplyValues::sum(info->coinsFillTotal, constantValue(constants, "vipCoinsFillNum"));
        info->cashFillTotal = ReplyValues::sum(info->cashFillTotal, constantValue(constants, "vipCashFillNum"));
    }
    updateFillNum();

    engine::RefPtr<engine::Array> states = listOf(marker, "signin");
    info->currMonth = ReplyValues::integer(marker, "currMonth");
    info->currYear = ReplyValues::integer(marker, "currYear");
    info->currDay = ReplyValues::integer(marker, "currDay");
    const int days = daysOfMonth(info->currMonth, info->currYear);
    if (days == 0) engine::log(engine::LogLevel::Warn, "sign-in: no month %d", info->currMonth);
    // Today counts as done only at state 2, while the calendar below takes 1 or more as signed.
    // With currDay 5 this reads index 4; a 1 there shows day 5 as signed but leaves signedToday
    // false. Testing currDay >= 1 first keeps a zero or negative day away from the cast and the
    // index.
    info->signedToday = info->currDay >= 1 && states->count() >= static_cast<unsigned>(info->currDay) &&
                        integerOfEntry(states->objectAtIndex(info->currDay - 1)) == 2;
    info->todayIndex = info->currDay - 1;

    engine::RefPtr<engine::Array> dayEntries = listOf(constant(constants, "todaySigninReward"), "value");
    for (int i = 0; i < days; ++i) {
        engine::RefPtr<ActivityReward> day = engine::adopt(new ActivityReward());
        // A state list shorter than the month is allowed: days past its end count as not signed
        // in. With currDay 5, an unsigned day 5 becomes kNotSigned and day 6 kFuture.
        if (static_cast<unsigned>(i) < states->count() && integerOfEntry(states->objectAtIndex(i)) >= 1) {
            day->state = ActivityReward::kSigned;
            ++info->signedDays;
        } else {
            day->state = i + 1 > info->currDay ? ActivityReward::kFuture : ActivityReward::kNotSigned;
        }
        for (engine::Ref* object : *dayEntries) {
            auto* entry = dynamic_cast<engine::Dictionary*>(object);
            if (!entry || ReplyValues::integer(entry, "day") != i + 1) continue;
            // Only types 6, 4 and 2 pick a picture; for another type it stays empty, yet the
            // amount is still taken.
            switch (ReplyValues::integer(entry, "type")) {
                case 6: day->picture = skinOf("coins"); break;
                case 4: day->picture = skinOf("cash"); break;
                case 2: day->picture = skinOf(ReplyValues::text(entry, "code")); break;
                default: break;
            }
            day->num = ReplyValues::integer(entry, "num");
            // Leaves the entry loop, so the first entry for a day wins; the breaks above end only
            // the switch.
            break;
        }
        info->dayRewards.push_back(day);
    }

    engine::log(engine::LogLevel::Debug, "sign-in: claimed %s", ReplyValues::text(marker, "signinReward").c_str());
    for (engine::Ref* object : *listOf(marker, "signinReward"))
        if (auto* text = dynamic_cast<engine::String*>(object)) info->takenCumulative.emplace_back(text->getCString());

    for (engine::Ref* object : *listOf(constant(constants, "signinReward"), "value")) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (!entry) continue;
        engine::RefPtr<TotalSigninReward> total = engine::adopt(new TotalSigninReward());
        if (const engine::Array* lines = ReplyValues::arrayIn(entry, "reward")) {
            for (engine::Ref* lineObject : *lines) {
                auto* line = dynamic_cast<engine::Dictionary*>(lineObject);
                if (!line) continue;
                engine::RefPtr<ActivityReward> reward = engine::adopt(new ActivityReward());
                reward->picture = skinOf(ReplyValues::text(line, "code"));
                reward->num = ReplyValues::integer(line, "num");
                total->rewards.push_back(reward);
            }
        }
        total->dayCode = ReplyValues::text(entry, "day");
        // Day "0" stands for the end of the month: in April it becomes "30" for the comparison
        // with signedDays, while dayCode keeps the "0".
        total->day = total->dayCode == "0" ? std::to_string(days) : total->dayCode;
        updateSigninReward(total.get());
        info->cumulativeRewards.push_back(total);
    }

    info->coinsFillCosts = costsOf(*listOf(constant(constants, "coinsFillCost"), "value"));
    info->cashFillCosts = costsOf(*listOf(constant(constants, "cashFillCost"), "value"));
    updateFillCost();
    engine::log(engine::LogLevel::Info, "签到初始化完成");
}

void ActivityLogic::updateFillNum() {
    SigninInfo* info = m_signin.get();
    if (!info) return;
    info->coinsFillLeft = std::max(0, info->coinsFillTotal - info->fillNum);
    // The cash allowance stays whole while a coin fill-in is left; after that it bears the excess.
    // With totals of 3 coin and 2 cash, fillNum 1 leaves 2 and 2, fillNum 3 leaves 0 and 2, and
    // fillNum 4 leaves 0 and 2 + 3 - 4 = 1.
    info->cashFillLeft =
        info->coinsFillLeft >= 1 ? info->cashFillTotal : info->cashFillTotal + info->coinsFillTotal - info->fillNum;
}

void ActivityLogic::updateFillCost() {
    SigninInfo* info = m_signin.get();
    if (!info) return;
    // The rows are keyed by the ordinal of the fill-in, so the next one is fillNum + 1: after two
    // fill-ins the row with count 3 sets the price.
    priceOf(info->coinsFillCosts, info->fillNum + 1, info->coinsFillPrice);
    priceOf(info->cashFillCosts, info->fillNum + 1, info->cashFillPrice);
}

void ActivityLogic::updateSigninReward(TotalSigninReward* reward) {
    const SigninInfo* info = m_signin.get();
    if (!info || !reward) return;
    // Below the threshold the state is left as it was. With day "7", the seventh signed day makes
    // the reward claimable, or claimed if "7" is already in the list.
    if (info->signedDays >= ReplyValues::integerOf(reward->day)) {
        const auto& taken = info->takenCumulative;
        // A claim records the day text it sent, which for the month's end is "0", not the month's length.
        const bool claimed = std::find(taken.begin(), taken.end(), reward->day) != taken.end() ||
                             std::find(taken.begin(), taken.end(), reward->dayCode) != taken.end();
        reward->state = claimed ? TotalSigninReward::kClaimed : TotalSigninReward::kClaimable;
    }
    engine::log(engine::LogLevel::Debug, "累积奖励已更新");
}

void ActivityLogic::updateSigninReward() {
    if (!m_signin) return;
    for (const engine::RefPtr<TotalSigninReward>& reward : m_signin->cumulativeRewards)
        updateSigninReward(reward.get());
}

bool ActivityLogic::markSigned(int day) {
    SigninInfo* info = m_signin.get();
    if (!info || day < 1 || static_cast<std::size_t>(day) > info->dayRewards.size()) {
        engine::log(engine::LogLevel::Warn, "sign-in: day %d is not of this month", day);
        return false;
    }
    info->dayRewards[day - 1]->state = ActivityReward::kSigned;
    return true;
}

void ActivityLogic::signin() {
    if (m_signin && m_signin->signedToday) return;
    GlobalWindows::openWaitWin();
    Transaction::send<SigninTran>();
}

void ActivityLogic::fillCheck() { Transaction::send<FillCheckTran>(); }

void ActivityLogic::getCumulativeReward(const std::string& dayCode) {
    GlobalWindows::openWaitWin();
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(dayCode), "day");
    Transaction::send<GetSigninRewardTran>(params, engine::String::create(dayCode));
}

void ActivityLogic::signinCallBack(engine::Dictionary* reply) {
    // Closed before ret is looked at, so that the early returns below cannot leave the window
    // opened by signin on screen.
    GlobalWindows::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret == 420) return GlobalWindows::showMsgBox(kAlreadySignedText);
    if (ret != 0) return Transaction::showUnknownCode(ret);
    // Credited before the record is checked, so the reward is taken even when no record has been
    // built.
    creditReward(reply);
    if (!m_signin) return;
    // A day outside the month still credits what the server gave, but marks nothing.
    if (!markSigned(ReplyValues::integer(ReplyValues::dictIn(reply, "p"), "day"))) return;
    m_signin->signedToday = true;
    m_signin->signedDays = ReplyValues::sum(m_signin->signedDays, 1);
    updateSigninReward();
    post(kSignedPost);
}

// Has no wait window to close, as fillCheck opens none.
void ActivityLogic::fillCheckCallBack(engine::Dictionary* reply) {
    const int ret = ReplyValues::integer(reply, "ret");
    switch (ret) {
        case 0: break;
        case 421: return GlobalWindows::showMsgBox(kNoFillLeftText);
        case 422: return GlobalWindows::showMsgBox(kNoDayToFillText);
        default: return Transaction::showUnknownCode(ret);
    }
    // Here "p" is the day number itself, not a dictionary as in signinCallBack. The lines below
    // use m_signin unchecked, which rests on markSigned returning false without a record.
    if (!markSigned(ReplyValues::integer(reply, "p"))) return;
    m_signin->fillNum = ReplyValues::sum(m_signin->fillNum, 1);
    m_signin->signedDays = ReplyValues::sum(m_signin->signedDays, 1);
    // This and the price update read the raised fillNum. With a coin total of 3, going from 2 to 3
    // takes the coin fill-ins left from 1 to 0 and looks up the prices for count 4.
    updateFillNum();
    updateFillCost();
    updateSigninReward();
    post(kSignedPost);
}

void ActivityLogic::getCumulativeRewardCallBack(engine::Dictionary* reply) {
    GlobalWindows::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    switch (ret) {
        case 0: break;
        case 423: return GlobalWindows::showMsgBox(kNothingToClaimText);
        case 424: return GlobalWindows::showMsgBox(kClaimedAlreadyText);
        default: return Transaction::showUnknownCode(ret);
    }
    creditReward(reply);
    if (!m_signin) return;
    // The text under "code" joins the claimed list; updateSigninReward then turns a reached reward
    // whose day or dayCode equals it to kClaimed.
    m_signin->takenCumulative.push_back(ReplyValues::text(reply, "code"));
    updateSigninReward();
    post(kClaimedPost);
}

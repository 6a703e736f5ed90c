// The online-time reward record and how a login or a claim replaces it.
#include "events/OnlineRewardLogic.h"

#include "data/ConfigLogic.h"
#include "data/ItemLogic.h"
#include "data/Lang.h"
#include "data/LineRewardConfig.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "events/GetRewardTran.h"
#include "events/UpdateRewardStatusTran.h"
#include "net/JsonDictCodec.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/Global.h"

namespace {
// Keeps one record of the online reward in progress and moves it from counting down to ready and
// on to the next row or to all taken. updateOnlineReward remembers index, status and server clock
// and builds the record from them; getOnlineRewardInfo can build it again from the same three
// values. The replies drive the rest: updateStatusOver marks the record ready, getRewardOver
// starts the next countdown. A build replaces the record object, so callers should ask for it
// again and not hold on to the raw pointer.
constexpr const char* kNotReadyText = "非领奖状态，无法领奖";
}

OnlineRewardLogic* OnlineRewardLogic::create() { return instance(); }

void OnlineRewardLogic::updateOnlineReward(int index, int status) {
    m_index = index;
    m_status = status;
    // Remembered so that a late rebuild does not lengthen the wait: clock 1000 and a 5-minute row
    // give 1300, even when the rebuild happens at 1060.
    m_clock = Global::instance()->serverTime;
    build(index, status, m_clock);
}

OnlineReward* OnlineRewardLogic::getOnlineRewardInfo() {
    // Only a record without a row is rebuilt, and only once the lookup succeeds. The index test
    // keeps the all-taken record, whose row is null for good, out of this.
    if (m_reward && !m_reward->row && m_index >= 0 && ConfigLogic::create()->getLineRewardByIndex(m_index))
        build(m_index, m_status, m_clock);
    return m_reward.get();
}

void OnlineRewardLogic::build(int index, int status, std::int64_t clock) {
    engine::RefPtr<OnlineReward> reward = engine::adopt(new OnlineReward());
    // Installed before the branches, so an early return also leaves a new record and not the
    // previous one.
    m_reward = reward;
    if (index < 0) {
        reward->state = OnlineReward::kAllTaken;
        return;
    }
    reward->row = ConfigLogic::create()->getLineRewardByIndex(index);
    if (status == 0) {
        // Without its row the countdown has no minutes; the record then stays in state 0 and nothing
        // falls due.
        if (!reward->row) return;
        Global* hub = Global::instance();
        reward->state = OnlineReward::kCountingDown;
        // The minutes come from the bundle: 64-bit seconds, so no row can wrap the due time round.
        reward->waitSeconds = static_cast<std::int64_t>(reward->row->time) * 60;
        reward->dueTime = ReplyValues::sum64(clock, reward->waitSeconds);
        hub->ownPlayer.onlineRewardTime = reward->dueTime;
        engine::log(engine::LogLevel::Debug, "%lld", static_cast<long long>(clock));
    } else if (status == 1) {
        // Set even when the row was not found; a status other than 0 and 1 leaves state 0.
        reward->state = OnlineReward::kReady;
    }
}

std::string OnlineRewardLogic::nextRewardText(const LineRewardConfig* row) {
    std::string text = "下次在线奖励： ";
    if (!row) return text;
    // The row keeps its rewards as JSON text. An entry with type 6 and num 100 adds " coins * 100"
    // when the language table has no name for "coins".
    engine::Array* entries = JsonDictCodec::deserializeArray(row->reward);
    if (!entries) {
        engine::log(engine::LogLevel::Warn, "online reward: row %d lists no rewards", row->index);
        return text;
    }
    ConfigLogic* config = ConfigLogic::create();
    for (engine::Ref* object : *entries) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (!entry) continue;
        std::string code;
        // These four types take a fixed code, whatever "code" the entry carries; other types use
        // the entry's own.
        switch (ReplyValues::integer(entry, "type")) {
            case 6: code = "coins"; break;
            case 4: code = "cash"; break;
            case 5: code = "point"; break;
            case 9: code = "starlight"; break;
            default: code = ReplyValues::text(entry, "code"); break;
        }
        engine::RefPtr<Lang> lang(config->getLangByCode(code));
        text += " ";
        text += lang ? lang->name : code;
        text += " * ";
        text += std::to_string(ReplyValues::integer(entry, "num"));
    }
    return text;
}

void OnlineRewardLogic::getNextReward() {
    OnlineReward* reward = getOnlineRewardInfo();
    if (!reward || !reward->row) return;
    Global::showMsgBox(nextRewardText(reward->row));
}

void OnlineRewardLogic::getReward() {
    Global::openWaitWin();
    Transaction::send<GetRewardTran>();
}

void OnlineRewardLogic::updateStatus() { Transaction::send<UpdateRewardStatusTran>(); }

void OnlineRewardLogic::getRewardOver(engine::Dictionary* reply) {
    // Closed before the code is looked at, so a refused claim does not leave the wait window up.
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret == 440) return Global::showMsgBox(kNotReadyText);
    if (ret != 0) return Transaction::showUnknownCode(ret);
    if (engine::Dictionary* reward = ReplyValues::dictAt(reply, "p"))
        ItemLogic::create()->takeReward(reward, true)->release();
    OnlineReward* current = getOnlineRewardInfo();
    // The next row is found by index: after row 4 comes 5, and if there is no row 5, or the record
    // has no row, the chain ends with index -1.
    const int next = current && current->row ? ReplyValues::sum(current->row->index, 1) : -1;
    if (next >= 0 && ConfigLogic::create()->getLineRewardByIndex(next)) updateOnlineReward(next, 0);
    else updateOnlineReward(-1, 0);
    // Posted after the record was replaced, so a listener that asks for it gets the next reward.
    engine::NotificationCenter::getInstance()->postNotification(kClaimedPost);
}

void OnlineRewardLogic::updateStatusOver(engine::Dictionary* reply) {
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret != 0) {
        // A background request: the countdown stays ended and the player may tap to ask again later.
        engine::log(engine::LogLevel::Warn, "updateOnlineRewardStatus: 系统错误(错误码%d)", ret);
        return;
    }
    // Changes the record in place; row and due time stay as they were.
    if (OnlineReward* reward = getOnlineRewardInfo()) reward->state = OnlineReward::kReady;
}

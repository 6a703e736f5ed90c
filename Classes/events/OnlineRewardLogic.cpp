// The online-time reward record and how a login or a claim replaces it.
#include "events/OnlineRewardLogic.h"

#include "data/ConfigLogic.h"
#include "data/LineRewardConfig.h"
#include "net/ReplyValues.h"
#include "engine/core/Log.h"
#include "shell/hub/Global.h"

OnlineRewardLogic* OnlineRewardLogic::create() { return instance(); }

void OnlineRewardLogic::updateOnlineReward(int index, int status) {
    engine::RefPtr<OnlineReward> reward = engine::adopt(new OnlineReward());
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
        reward->dueTime = ReplyValues::sum64(hub->serverTime, reward->waitSeconds);
        hub->ownPlayer.onlineRewardTime = reward->dueTime;
        engine::log(engine::LogLevel::Debug, "%lld", static_cast<long long>(hub->serverTime));
    } else if (status == 1) {
        reward->state = OnlineReward::kReady;
    }
}

void OnlineRewardLogic::getNextReward() {
    // Waits for the reward rows' item lists, which the box names.
}

void OnlineRewardLogic::getReward() {
    // Waits for its request class, whose reply adds the reward, reads the next due time and posts
    // "online_reward_callback".
}

void OnlineRewardLogic::updateStatus() {
    // Waits for its request class, whose reply makes the reward ready.
}

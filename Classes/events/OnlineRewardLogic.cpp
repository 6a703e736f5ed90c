// The online-time reward record and how a login or a claim replaces it.
#include "events/OnlineRewardLogic.h"

namespace {
OnlineRewardLogic* g_instance = nullptr;
}  // namespace

OnlineRewardLogic* OnlineRewardLogic::create() {
    if (!g_instance) g_instance = new OnlineRewardLogic();
    return g_instance;
}

void OnlineRewardLogic::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

void OnlineRewardLogic::updateOnlineReward(int index, int status) {
    engine::RefPtr<OnlineReward> reward(new OnlineReward());
    reward->release();  // the handle holds the one reference
    m_reward = reward;
    if (index < 0) {
        reward->state = OnlineReward::kAllTaken;
        return;
    }
    // The row of the index and the countdown of its minutes (status 0) wait for ConfigLogic's
    // "lineReward" rows.
    if (status == 1) reward->state = OnlineReward::kReady;
}

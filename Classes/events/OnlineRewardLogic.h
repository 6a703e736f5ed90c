// The online-time reward chain: the current reward record and its two requests.
#pragma once

#include "engine/core/Ref.h"
#include "events/OnlineReward.h"
#include "shell/hub/Singleton.h"

class OnlineRewardLogic : public engine::Ref, public Singleton<OnlineRewardLogic> {
public:
    // The one instance of the run, built on first call (not autoreleased).
    static OnlineRewardLogic* create();

    // Replaces the record: an index below 0 means every reward was taken; status 0 starts the countdown
    // of the row's minutes (also kept as the own player's online-reward time), status 1 marks it ready.
    void updateOnlineReward(int index, int status);
    // The current record; null before the first update.
    OnlineReward* getOnlineRewardInfo() const { return m_reward.get(); }
    // A box listing the reward that falls due next.
    void getNextReward();
    // Takes the reward that is ready.
    void getReward();
    // Asks the server for the state once the countdown ended.
    void updateStatus();

private:
    friend class Singleton<OnlineRewardLogic>;
    OnlineRewardLogic() = default;
    ~OnlineRewardLogic() override = default;

    engine::RefPtr<OnlineReward> m_reward;
};

// The online-time reward chain: the current reward record and its two requests.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "events/OnlineReward.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Dictionary;
}

class OnlineRewardLogic : public engine::Ref, public Singleton<OnlineRewardLogic> {
public:
    // The one instance of the run, built on first call (not autoreleased).
    static OnlineRewardLogic* create();
    // Installs the handler of every reply of the requests this logic sends; the shell runs it once at start-up.
    static void installReplies();

    // Replaces the record: an index below 0 means every reward was taken; status 0 starts the countdown
    // of the row's minutes (also kept as the own player's online-reward time), status 1 marks it ready.
    void updateOnlineReward(int index, int status);
    // The current record; null before the first update. A countdown whose row was not known yet (the
    // login comes before the configuration is read) is made from the login's clock once the row is there.
    OnlineReward* getOnlineRewardInfo();
    // A box listing the reward that falls due next.
    void getNextReward();
    // Its text: "下次在线奖励： " and, per entry of the row, a blank, the name, " * " and the amount.
    static std::string nextRewardText(const LineRewardConfig* row);
    // Takes the reward that is ready (with the wait window).
    void getReward();
    // Asks the server for the state once the countdown ended (in the background).
    void updateStatus();

    // Reply handlers. A claim refused changes nothing; the status becomes ready only on "ret" 0.
    void getRewardOver(engine::Dictionary* reply);
    void updateStatusOver(engine::Dictionary* reply);

    // Posted (no object) after a claim went through.
    static constexpr const char* kClaimedPost = "online_reward_callback";

private:
    friend class Singleton<OnlineRewardLogic>;
    OnlineRewardLogic() = default;
    ~OnlineRewardLogic() override = default;

    // The record of (index, status) as of the server clock given.
    void build(int index, int status, std::int64_t clock);

    engine::RefPtr<OnlineReward> m_reward;
    int m_index = -1;
    int m_status = 0;
    std::int64_t m_clock = 0;
};

// The online-time reward in progress: its row, whether it counts down or is ready, and when it falls due.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

class LineRewardConfig;

class OnlineReward : public engine::Ref {
public:
    static constexpr int kCountingDown = 1;
    static constexpr int kReady = 2;
    static constexpr int kAllTaken = 3;

    OnlineReward() = default;

    LineRewardConfig* row = nullptr;  // the current reward row, a stored row; null once all are taken
    int state = 0;                    // 1 counting down, 2 ready, 3 all taken; 0 for another status
    std::int64_t waitSeconds = 0;     // the row's minutes x 60 (counting down only)
    std::int64_t dueTime = 0;         // server seconds at which the reward falls due (counting down only)
};

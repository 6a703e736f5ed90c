// One cumulative sign-in reward: its lines, the signed days it needs and whether it was claimed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "events/ActivityReward.h"

class TotalSigninReward : public engine::Ref {
public:
    static constexpr int kLocked = 0;
    static constexpr int kClaimable = 1;
    static constexpr int kClaimed = 2;

    TotalSigninReward() = default;

    std::vector<engine::RefPtr<ActivityReward>> rewards;  // up to three lines of picture and amount
    int state = kLocked;                                  // only rises: 0, 1, 2
    std::string dayCode;  // the day text as configured ("0" for the month's end); sent when claiming
    std::string day;      // the threshold in days: dayCode, with "0" replaced by the month's length
};

// One reward line: a picture, an amount and, for a day of the sign-in month, whether that day is signed.
#pragma once

#include <string>

#include "engine/core/Ref.h"

class ActivityReward : public engine::Ref {
public:
    static constexpr int kSigned = 1;
    static constexpr int kNotSigned = 0;
    static constexpr int kFuture = -1;

    ActivityReward() = default;

    std::string picture;  // picture name without ".png"; empty when the reward has none
    int num = 0;          // amount
    std::string name;     // display name; the sign-in month leaves it empty
    int state = 0;        // a sign-in day: 1 signed, 0 not signed (today or past), -1 a future day
};

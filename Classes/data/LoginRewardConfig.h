// One day of the login-reward calendar, a row of the "loginReward" table.
#pragma once

#include <string>

#include "data/ConfigRecord.h"

namespace engine {
class Dictionary;
}

class LoginRewardConfig : public ConfigRecord {
public:
    LoginRewardConfig() = default;

    // A new row holding one reference for the caller. Each entry of the "reward" list sets code,
    // type and num in turn, so the last entry's values remain.
    static LoginRewardConfig* create(const ConfigRow& row);

    std::string code;  // "code" of the reward entry: the reward thing
    std::string icon;  // empty after reading; the calendar fills it
    std::string name;  // empty after reading; the calendar fills it
    int day = 0;       // "day": the calendar day
    int type = 0;      // "type" of the reward entry: 2 item, 3 furniture, 7 outfit, ...
    int num = 0;       // "num" of the reward entry: amount
};

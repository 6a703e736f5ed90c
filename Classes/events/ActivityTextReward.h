// One reward of the recommend event as text, with its claim state.
#pragma once

#include <string>

#include "engine/core/Ref.h"

class ActivityTextReward : public engine::Ref {
public:
    ActivityTextReward() = default;

    std::string reward;    // "可领取 " and the reward lines as text
    int status = 1;        // "status"
    int id = 0;            // "id"
    std::string describe;  // "describe"
};

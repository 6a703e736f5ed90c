// One goal of the super-collect event: its reward text, progress and claim state.
#pragma once

#include <string>

#include "engine/core/Ref.h"

class SuperCollectInfo : public engine::Ref {
public:
    SuperCollectInfo() = default;

    std::string reward;    // "可领取 " and the reward lines as text
    int status = 0;        // "status"
    int id = 0;            // "id"
    int currNum = 0;       // "param" "currNum": progress so far
    int num = 0;           // "num": the goal
    std::string describe;  // "describe"
};

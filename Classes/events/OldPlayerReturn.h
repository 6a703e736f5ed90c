// The return-to-game event's one reward: its lines and claim state.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "events/ActivityReward.h"

class OldPlayerReturn : public engine::Ref {
public:
    OldPlayerReturn() = default;

    std::string text;  // set by the page, never by the reply
    int status = 1;    // "status"
    int id = 0;        // "id"
    std::vector<engine::RefPtr<ActivityReward>> reward;
};

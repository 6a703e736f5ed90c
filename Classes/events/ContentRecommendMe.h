// The recommend event: the player's own promoter code, the one they are bound to, and the rewards by count.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "events/ActivityTextReward.h"

class ContentRecommendMe : public engine::Ref {
public:
    ContentRecommendMe() = default;

    std::string spreader;      // the own player's "spreader" of the load reply
    std::string bindSpreader;  // the own player's "bindSpreader"
    int bindPlayerCount = 0;   // "p" "bindPlayerCount": players bound to this one
    bool flag = false;         // set by the page, never by the reply
    std::vector<engine::RefPtr<ActivityTextReward>> list;
};

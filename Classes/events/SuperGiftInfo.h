// The super-bag event's one pack: an optional star card, its other reward lines, price and claim state.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "events/ActivityReward.h"
#include "staff/StarCard.h"

class SuperGiftInfo : public engine::Ref {
public:
    SuperGiftInfo() = default;

    engine::RefPtr<StarCard> card;  // the reward entry of type 8, with its "rank"; null without one
    int flag = 0;                   // set by the page, never by the reply
    std::vector<engine::RefPtr<ActivityReward>> reward;  // every reward entry but the star card
    int status = 0;                                      // "status"; 0 reads as 1 for a VIP player
    int id = 0;                                          // "id"
    int num = 0;                                         // "num"
};

// The star-gift event's one offer: two star cards, whether the player holds each, its reward lines and claim state.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "events/ActivityReward.h"
#include "staff/StarCard.h"

class StarGiftInfo : public engine::Ref {
public:
    StarGiftInfo() = default;

    engine::RefPtr<StarCard> card1;  // the first code of the entry's "num", rank 1
    engine::RefPtr<StarCard> card2;  // the second code
    bool isExist1 = false;           // "param" "isExist1": the player holds the first card
    bool isExist2 = false;           // "param" "isExist2"
    std::vector<engine::RefPtr<ActivityReward>> reward;
    int status = 0;  // "status"
    int id = 0;      // "id"
};

// Request "getActivityReward": claims the reward of one activity entry.
#pragma once

#include "net/Request.h"

// Sends "code" (the entry's id as decimal text). Gives the handler the same number.
// EventLogic::getActivityRewardOver reads "ret" and "p" (the reward; "cv", and for 7 "statusArr" and the
// star card).
class GetActivityRewardTran : public RequestWith<GetActivityRewardTran, int> {
public:
    GetActivityRewardTran(engine::Dictionary* params, int code) : RequestWith("getActivityReward", params, code) {}
};

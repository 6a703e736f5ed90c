// Request "getSigninReward": claims one cumulative sign-in reward.
#pragma once

#include "net/Request.h"

// Sends "day" (the reward's day text, "0" for the month's end). Gives the handler the same text under
// "code". ActivityLogic::getCumulativeRewardCallBack reads "ret" (423, 424), "p" (the reward) and "code".
class GetSigninRewardTran : public RequestTo<GetSigninRewardTran> {
public:
    GetSigninRewardTran(engine::Dictionary* params, engine::Ref* day)
        : RequestTo("getSigninReward", params, day, "code") {}
};

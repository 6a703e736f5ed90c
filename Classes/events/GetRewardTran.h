// Request "getOnlineReward": takes the online-time reward that is ready.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). OnlineRewardLogic::getRewardOver reads "ret" (440) and "p" (the
// reward).
class GetRewardTran : public RequestTo<GetRewardTran> {
public:
    GetRewardTran() : RequestTo("getOnlineReward") {}
};

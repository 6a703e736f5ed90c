// Request "takeLoginReward": claims today's login reward.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). PlayerLogic::takeLoginRewardOK reads "r" and "p" (entries by "type").
class TakeLoginTran : public RequestTo<TakeLoginTran> {
public:
    TakeLoginTran() : RequestTo("takeLoginReward") {}
};

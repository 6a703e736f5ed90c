// Request "getRecommend": asks for recommended players.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). PlayerLogic::loadRecommendFriendOK reads "ret", "p" (players).
class GetRecommendTran : public RequestTo<GetRecommendTran> {
public:
    GetRecommendTran() : RequestTo("getRecommend") {}
};

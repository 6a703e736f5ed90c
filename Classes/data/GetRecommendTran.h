// Request "getRecommend": asks for recommended players.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). PlayerLogic::loadRecommendFriendOK reads "p" (players).
class GetRecommendTran : public RequestTo<GetRecommendTran> {
public:
    GetRecommendTran() : RequestTo("getRecommend") {}
    // The handler does not judge "ret": a reply without one goes to it.
    bool judgesResult() const override { return false; }
};

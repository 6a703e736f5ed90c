// Request "getRanksByType": asks for one ranking list and the own place in it.
#pragma once

#include "net/Request.h"

// Sends "type" (0 luxury, 1 level, 2 coins, 3 popularity, 4 charm). SocialLogic::getRanksOk reads "ret"
// and "p" ("list" of ranking lines, "no", "num"); it also gets the type.
class RankTran : public RequestWith<RankTran, int> {
public:
    RankTran(engine::Dictionary* params, int rankType) : RequestWith("getRanksByType", params, rankType) {}
};

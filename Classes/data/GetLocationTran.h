// Request "getNearbyNeighbors": searches for players nearby.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). PlayerLogic::loadLocationFriendOK reads "ret" (119) and "p" (players,
// each with "dis").
class GetLocationTran : public RequestTo<GetLocationTran> {
public:
    GetLocationTran() : RequestTo("getNearbyNeighbors") {}
};

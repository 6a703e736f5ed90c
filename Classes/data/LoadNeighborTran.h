// Request "getNeighbors": asks for the friend list.
#pragma once

#include "net/Request.h"

// Sends "uid". PlayerLogic::loadNeighborsOk reads "p" (friends); a reply whose "ret" is not 0 is only logged, so a
// refused list does not empty the friends.
class LoadNeighborTran : public RequestTo<LoadNeighborTran> {
public:
    explicit LoadNeighborTran(engine::Dictionary* params) : RequestTo("getNeighbors", params) {}
};

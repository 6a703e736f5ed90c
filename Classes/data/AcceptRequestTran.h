// Request "acceptRequset": answers a letter addressed to the player.
#pragma once

#include "net/Request.h"

// Sends the letter's "id", "sender", "receiver", "type", "msg", "items", "giftReturn", "del". Gives the handler
// the letter (a NeighborRequest), under "oldParm". PlayerLogic::acceptRequsetOK reads "ret" (143, 144) and "p"
// (the new friend).
class AcceptRequestTran : public RequestTo<AcceptRequestTran> {
public:
    AcceptRequestTran(engine::Dictionary* params, engine::Ref* letter) : RequestTo("acceptRequset", params, letter) {}
};

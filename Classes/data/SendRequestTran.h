// Request "sendRequset": sends a letter: a friend request, a gift or a request for items.
#pragma once

#include "net/Request.h"

// Sends the letter's "id", "sender", "receiver", "type", "msg", "items", "giftReturn", "del". Gives the handler
// the letter (a NeighborRequest), under "oldParm". PlayerLogic::sendNeighborRequsetOK reads "ret" (122, 142).
class SendRequestTran : public RequestTo<SendRequestTran> {
public:
    SendRequestTran(engine::Dictionary* params, engine::Ref* letter) : RequestTo("sendRequset", params, letter) {}
};

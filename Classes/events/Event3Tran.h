// Request "buyEvent3": buys one of the flash sale's three packs.
#pragma once

#include "net/Request.h"

// Sends "num" (the number as decimal text). Gives the handler the same number. EventLogic::buyEvent3Over reads
// "ret" (154) and "p" (the reward).
class Event3Tran : public RequestWith<Event3Tran, int> {
public:
    Event3Tran(engine::Dictionary* params, int num) : RequestWith("buyEvent3", params, num) {}
};

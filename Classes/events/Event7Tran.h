// Request "takeEvent7": claims a carnival task's or the carnival day's reward.
#pragma once

#include "net/Request.h"

// Sends "num" (the number as decimal text). Gives the handler the same number. EventLogic::takeEvent7Over reads
// "ret" (154) and "p" (the reward).
class Event7Tran : public RequestWith<Event7Tran, int> {
public:
    Event7Tran(engine::Dictionary* params, int num) : RequestWith("takeEvent7", params, num) {}
};

// Request "takeEvent8": claims the reward of one luxury milestone.
#pragma once

#include "net/Request.h"

// Sends "num" (the number as decimal text). Gives the handler the same number. EventLogic::takeEvent8Over reads
// "ret" (154, 157) and "p" (the reward).
class Event8Tran : public RequestWith<Event8Tran, int> {
public:
    Event8Tran(engine::Dictionary* params, int num) : RequestWith("takeEvent8", params, num) {}
};

// Request "takeEvent10": exchanges friend gifts for a seasonal reward.
#pragma once

#include "net/Request.h"

// Sends "num" (the number as decimal text). Gives the handler the same number. EventLogic::takeEvent10Over reads
// "ret" (154, 157, 140) and "p" (the reward).
class Event10Tran : public RequestWith<Event10Tran, int> {
public:
    Event10Tran(engine::Dictionary* params, int num) : RequestWith("takeEvent10", params, num) {}
};

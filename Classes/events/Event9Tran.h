// Request "takeEvent9": exchanges roses for a seasonal reward.
#pragma once

#include "net/Request.h"

// Sends "num" (the number as decimal text). Gives the handler the same number. EventLogic::takeEvent9Over reads
// "ret" (154, 140, 157) and "p" (the reward).
class Event9Tran : public RequestWith<Event9Tran, int> {
public:
    Event9Tran(engine::Dictionary* params, int num) : RequestWith("takeEvent9", params, num) {}
};

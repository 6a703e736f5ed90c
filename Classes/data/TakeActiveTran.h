// Request "takeActive": claims an activity reward.
#pragma once

#include "net/Request.h"

// Sends "value". PlayerLogic::takeActiveOver reads "ret" (145, 146), "r" and "p" (entries with "code", "num"); it
// also gets the amount.
class TakeActiveTran : public RequestWith<TakeActiveTran, int> {
public:
    TakeActiveTran(engine::Dictionary* params, int amount) : RequestWith("takeActive", params, amount) {}
};

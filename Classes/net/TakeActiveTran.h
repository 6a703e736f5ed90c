// Request "takeActive": claims an activity reward.
#pragma once

#include "net/Request.h"

// Sends "value". PlayerLogic::takeActiveOver reads "ret" (145, 146), "r" and "p" (entries with "code", "num"); it
// also gets the amount.
class TakeActiveTran : public Request {
public:
    TakeActiveTran(engine::Dictionary* params, int amount) : Request("takeActive", params), m_amount(amount) {}
    void handle(engine::Dictionary* reply) override;

private:
    int m_amount;
};

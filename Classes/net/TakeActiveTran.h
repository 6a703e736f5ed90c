// Request "takeActive": claims an activity reward.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "value". The handler reads "ret" (145, 146), "r" and "p" (entries with "code", "num"); the handler
// also gets the amount.
class TakeActiveTran : public Transaction {
public:
    TakeActiveTran(engine::Dictionary* params, int amount);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    int m_amount = 0;
};

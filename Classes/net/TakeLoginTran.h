// Request "takeLoginReward": claims today's login reward.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends no parameters ("json=" stays empty). The handler reads "r" and "p" (entries by "type").
class TakeLoginTran : public Transaction {
public:
    TakeLoginTran() = default;

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;
};

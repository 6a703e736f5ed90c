// Request "getRecommend": asks for recommended players.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends no parameters ("json=" stays empty). The handler reads "p" (players).
class GetRecommendTran : public Transaction {
public:
    GetRecommendTran() = default;

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;
};

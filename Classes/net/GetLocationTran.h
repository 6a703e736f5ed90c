// Request "getNearbyNeighbors": searches for players nearby.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends no parameters ("json=" stays empty). The handler reads "ret" (119) and "p" (players, each with
// "dis").
class GetLocationTran : public Transaction {
public:
    GetLocationTran() = default;

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;
};

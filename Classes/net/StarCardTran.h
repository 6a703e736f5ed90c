// Request "queryStarCard": asks for the owned star cards and the free-draw counters.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends no parameters. The handler reads "ret" and "p" ("todayNum", "curTimeNum", "cashDrawNum",
// "recoveryTime", "starCardList").
class StarCardTran : public Transaction {
public:
    StarCardTran() = default;

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;
};

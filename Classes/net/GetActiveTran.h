// Request "getActive": asks for the activity-degree record.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends no parameters ("json=" stays empty). The handler reads "p" (the activity record).
class GetActiveTran : public Transaction {
public:
    GetActiveTran() = default;

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;
};

// Request "shake": searches for players shaking their phones.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends no parameters ("json=" stays empty). The handler reads "p" (players, each with "dis").
class ShakeTran : public Transaction {
public:
    ShakeTran() = default;

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;
};

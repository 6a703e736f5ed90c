// Request "recoveryDrawNum": asks for the used free draws that are due back.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends no parameters. The handler reads "ret" and "p" ("dscc", "drt").
class RecoveryDrawNumTran : public Transaction {
public:
    RecoveryDrawNumTran() = default;

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;
};

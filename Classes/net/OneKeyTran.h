// Request "oneKeyRegisted": registers an account in one tap.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "version", "device", "system", "platform". The handler reads "p" ("name", "pw").
class OneKeyTran : public Transaction {
public:
    explicit OneKeyTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};

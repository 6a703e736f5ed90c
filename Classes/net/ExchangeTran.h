// Request "exchange": redeems a gift code.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "code". The handler reads "ret" (300 to 303), "cash", "coins", "point" and "p" ("name", "items",
// "builds", "attires").
class ExchangeTran : public Transaction {
public:
    explicit ExchangeTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};

// Request "buyDrink": restocks a drink.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "drinkID", "num", "code"; keeps the amount for the handler. The handler reads "ret" (108) and
// "p" ("code", "id", "num": the stock after the purchase).
class BuyDrinkTran : public Transaction {
public:
    BuyDrinkTran(engine::Dictionary* params, int amount);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    int m_amount;
};

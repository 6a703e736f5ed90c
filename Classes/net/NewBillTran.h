// Request "newBill": asks for a recharge order.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "num", "cID", "sID". The handler reads "p" ("orderID", "id"); the handler also gets the amount.
class NewBillTran : public Transaction {
public:
    NewBillTran(engine::Dictionary* params, int amount);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    int m_amount = 0;
};

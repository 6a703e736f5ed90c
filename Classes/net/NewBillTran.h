// Request "newBill": asks for a recharge order.
#pragma once

#include "net/Request.h"

// Sends "num", "cID", "sID". PlayerLogic::newBillOK reads "p" ("orderID", "id"); it also gets the amount.
class NewBillTran : public Request {
public:
    NewBillTran(engine::Dictionary* params, int amount) : Request("newBill", params), m_amount(amount) {}
    void handle(engine::Dictionary* reply) override;

private:
    int m_amount;
};

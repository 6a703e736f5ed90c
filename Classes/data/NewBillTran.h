// Request "newBill": asks for a recharge order.
#pragma once

#include "net/Request.h"

// Sends "num", "cID", "sID". PlayerLogic::newBillOK reads "ret", "p" ("orderID", "id"); it also gets the amount.
class NewBillTran : public RequestWith<NewBillTran, int> {
public:
    NewBillTran(engine::Dictionary* params, int amount) : RequestWith("newBill", params, amount) {}
};

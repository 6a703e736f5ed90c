// Request "newBill": asks for a recharge order.
#pragma once

#include "net/Request.h"

// Sends "num", "cID", "sID". PlayerLogic::newBillOK reads "p" ("orderID", "id"); it also gets the amount.
class NewBillTran : public RequestWith<NewBillTran, int> {
public:
    NewBillTran(engine::Dictionary* params, int amount) : RequestWith("newBill", params, amount) {}
    // The handler does not judge "ret": a reply without one goes to it.
    bool judgesResult() const override { return false; }
};

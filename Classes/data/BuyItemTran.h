// Request "buyItem": buys an item.
#pragma once

#include "net/Request.h"

// Sends "code", "num", "buyType". Gives the handler "code", "num", "buyType", "use" and "employeeDict", under
// "oldParm". ItemLogic::buyItemOk reads "ret" and the shared fields.
class BuyItemTran : public RequestTo<BuyItemTran> {
public:
    BuyItemTran(engine::Dictionary* params, engine::Dictionary* echo) : RequestTo("buyItem", params, echo) {}
};

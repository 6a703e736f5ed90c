// Request "useItem": uses an owned item.
#pragma once

#include "net/Request.h"

// Sends "code". Gives the handler {"code"}, under "oldParm". ItemLogic::useItemOK reads "ret" (161, 140, 159, 147,
// 111, 152) and "p" (what the item yields).
class UseItemTran : public RequestTo<UseItemTran> {
public:
    UseItemTran(engine::Dictionary* params, engine::Dictionary* echo) : RequestTo("useItem", params, echo) {}
};

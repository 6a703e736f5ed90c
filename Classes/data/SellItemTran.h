// Request "sellItem": sells owned items.
#pragma once

#include "net/Request.h"

// Sends "code", "num". Gives the handler "code", "num", under "oldParm". ItemLogic::sellItemOK reads only the
// echo.
class SellItemTran : public RequestTo<SellItemTran> {
public:
    SellItemTran(engine::Dictionary* params, engine::Dictionary* echo) : RequestTo("sellItem", params, echo) {}
};

// Request "sellItem": sells owned items.
#pragma once

#include "net/Request.h"

// Sends "code", "num". Gives the handler "code", "num", under "oldParm". ItemLogic::sellItemOK reads only the
// echo.
class SellItemTran : public Request {
public:
    SellItemTran(engine::Dictionary* params, engine::Dictionary* echo) : Request("sellItem", params, echo) {}
    void handle(engine::Dictionary* reply) override;
};

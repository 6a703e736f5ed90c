// Request "tankAgeLevelUpOver": reports that a capacity extension has ended.
#pragma once

#include "net/Request.h"

// Sends "drinkID". Gives the handler {"code"}, under "oldParm". DrinkLogic::tankageUpOverOK reads "ret"
// and "p" (the drink's id after the extension).
class TankageOverTran : public Request {
public:
    TankageOverTran(engine::Dictionary* params, engine::Dictionary* echo)
        : Request("tankAgeLevelUpOver", params, echo) {}
    void handle(engine::Dictionary* reply) override;
};

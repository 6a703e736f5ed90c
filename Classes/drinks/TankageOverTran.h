// Request "tankAgeLevelUpOver": reports that a capacity extension has ended.
#pragma once

#include "net/Request.h"

// Sends "drinkID". Gives the handler {"code"}, under "oldParm". DrinkLogic::tankageUpOverOK reads "ret"
// and "p" (the drink's id after the extension).
class TankageOverTran : public RequestTo<TankageOverTran> {
public:
    TankageOverTran(engine::Dictionary* params, engine::Dictionary* echo)
        : RequestTo("tankAgeLevelUpOver", params, echo) {}
};

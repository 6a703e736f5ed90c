// Request "tankAgeLevelUp": starts the capacity extension of a drink.
#pragma once

#include "net/Request.h"

// Sends "drinkID", "code". Gives the handler {"code"}, under "oldParm". DrinkLogic::tankageUpOK reads
// "ret" (151, 118, 111) and "p" (a drink row: its "id" and "upgradeTime").
class TankageTran : public RequestTo<TankageTran> {
public:
    TankageTran(engine::Dictionary* params, engine::Dictionary* echo) : RequestTo("tankAgeLevelUp", params, echo) {}
};

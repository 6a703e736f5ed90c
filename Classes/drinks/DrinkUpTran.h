// Request "drinkLevelUp": raises the level of a drink.
#pragma once

#include "net/Request.h"

// Sends "drinkID", "code". Gives the handler {"code"}, under "oldParm". DrinkLogic::drinkUpOK reads "ret"
// (109, 110, 120) and "p" (the drink's id after the level-up).
class DrinkUpTran : public RequestTo<DrinkUpTran> {
public:
    DrinkUpTran(engine::Dictionary* params, engine::Dictionary* echo) : RequestTo("drinkLevelUp", params, echo) {}
};

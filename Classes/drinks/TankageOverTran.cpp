// The "tankAgeLevelUpOver" reply's hand-over to the drink logic.
#include "drinks/TankageOverTran.h"

#include "drinks/DrinkLogic.h"

void TankageOverTran::handle(engine::Dictionary* reply) { DrinkLogic::create()->tankageUpOverOK(reply); }

// The "drinkLevelUp" reply's hand-over to the drink logic.
#include "drinks/DrinkUpTran.h"

#include "drinks/DrinkLogic.h"

void DrinkUpTran::handle(engine::Dictionary* reply) { DrinkLogic::create()->drinkUpOK(reply); }

// The "tankAgeLevelUp" reply's hand-over to the drink logic.
#include "drinks/TankageTran.h"

#include "drinks/DrinkLogic.h"

void TankageTran::handle(engine::Dictionary* reply) { DrinkLogic::create()->tankageUpOK(reply); }

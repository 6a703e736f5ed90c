// The "buyDrink" reply's hand-over to the drink logic.
#include "drinks/BuyDrinkTran.h"

#include "drinks/DrinkLogic.h"

void BuyDrinkTran::handle(engine::Dictionary* reply) { DrinkLogic::create()->buyDrinkOK(reply, value()); }

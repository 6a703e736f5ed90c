// The "loadDrinks" reply's hand-over to the drink logic.
#include "drinks/LoadDrinkTran.h"

#include "drinks/DrinkLogic.h"

void LoadDrinkTran::handle(engine::Dictionary* reply) { DrinkLogic::create()->loadDrinksOk(reply); }

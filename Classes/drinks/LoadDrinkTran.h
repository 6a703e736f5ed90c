// Request "loadDrinks": asks for the club's drinks.
#pragma once

#include "net/Request.h"

// Sends "uid". DrinkLogic::loadDrinksOk reads "ret" and "p" (drink rows "level", "id", "tankage", "num",
// "code", "upgradeTime", "objIDOfPlayer").
class LoadDrinkTran : public RequestTo<LoadDrinkTran> {
public:
    explicit LoadDrinkTran(engine::Dictionary* params) : RequestTo("loadDrinks", params) {}
};

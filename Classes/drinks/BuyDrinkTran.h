// Request "buyDrink": restocks a drink.
#pragma once

#include "net/Request.h"

// Sends "drinkID", "num", "code". DrinkLogic::buyDrinkOK reads "ret" (108) and "p" ("code", "id", "num":
// the stock after the purchase); it also gets the amount.
class BuyDrinkTran : public RequestWith<BuyDrinkTran, int> {
public:
    BuyDrinkTran(engine::Dictionary* params, int amount) : RequestWith("buyDrink", params, amount) {}
};

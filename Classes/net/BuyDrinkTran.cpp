// The "buyDrink" request's descriptor and its hand-over to the drink logic.
#include "net/BuyDrinkTran.h"

#include "drinks/DrinkLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Sends the purchase and remembers the amount outside the parameters, so that DrinkLogic gets it
// with the reply.
BuyDrinkTran::BuyDrinkTran(engine::Dictionary* params, int amount) : m_params(params), m_amount(amount) {}

engine::Ref* BuyDrinkTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* BuyDrinkTran::returnHttpRequset() {
    return HttpRequset::create("buyDrink", m_params.get(), Global::instance()->gameServerUrl);
}

void BuyDrinkTran::callBack(engine::Ref* data) {
    // Only a dictionary reply reaches the logic; with anything else the remembered amount is
    // dropped and no stock is changed here.
    if (auto* reply = dynamic_cast<engine::Dictionary*>(data)) DrinkLogic::create()->buyDrinkOK(reply, m_amount);
}

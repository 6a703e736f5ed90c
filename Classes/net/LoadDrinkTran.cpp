// The "loadDrinks" request's descriptor and its hand-over to the drink logic.
#include "net/LoadDrinkTran.h"

#include "drinks/DrinkLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Pairs the "loadDrinks" request with its reply's route: the parameters are kept until the request
// is built, and the reply goes to DrinkLogic.
LoadDrinkTran::LoadDrinkTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* LoadDrinkTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* LoadDrinkTran::returnHttpRequset() {
    return HttpRequset::create("loadDrinks", m_params.get(), Global::instance()->gameServerUrl);
}

void LoadDrinkTran::callBack(engine::Ref* data) {
    // Null data or another type fails the cast, and DrinkLogic is not called.
    if (auto* reply = dynamic_cast<engine::Dictionary*>(data)) DrinkLogic::create()->loadDrinksOk(reply);
}

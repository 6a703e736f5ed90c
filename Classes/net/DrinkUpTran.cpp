// The "drinkLevelUp" request's descriptor and its hand-over to the drink logic.
#include "net/DrinkUpTran.h"

#include "drinks/DrinkLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Sends the level-up and holds an echo of the drink's code until the reply comes, when both go to
// DrinkLogic as one dictionary.
DrinkUpTran::DrinkUpTran(engine::Dictionary* params, engine::Dictionary* echo) : m_params(params), m_echo(echo) {}

engine::Ref* DrinkUpTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* DrinkUpTran::returnHttpRequset() {
    return HttpRequset::create("drinkLevelUp", m_params.get(), Global::instance()->gameServerUrl);
}

void DrinkUpTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    // A reply of another type ends here, so drinkUpOK is never called with null.
    if (!reply) return;
    if (m_echo) reply->setObject(m_echo.get(), "oldParm");
    DrinkLogic::create()->drinkUpOK(reply);
}

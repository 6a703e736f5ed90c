// The "tankAgeLevelUpOver" request's descriptor and its hand-over to the drink logic.
#include "net/TankageOverTran.h"

#include "drinks/DrinkLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Holds two dictionaries across the round trip: m_params becomes the request's JSON, while m_echo
// stays out of the form and joins the reply just before DrinkLogic receives it.
TankageOverTran::TankageOverTran(engine::Dictionary* params, engine::Dictionary* echo)
    : m_params(params), m_echo(echo) {}

engine::Ref* TankageOverTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* TankageOverTran::returnHttpRequset() {
    return HttpRequset::create("tankAgeLevelUpOver", m_params.get(), Global::instance()->gameServerUrl);
}

void TankageOverTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    // A null echo is allowed; the reply then goes on without "oldParm".
    if (m_echo) reply->setObject(m_echo.get(), "oldParm");
    DrinkLogic::create()->tankageUpOverOK(reply);
}

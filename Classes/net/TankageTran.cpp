// The "tankAgeLevelUp" request's descriptor and its hand-over to the drink logic.
#include "net/TankageTran.h"

#include "drinks/DrinkLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Starts the extension on the server and lets DrinkLogic finish it from the reply, with m_echo
// attached as context.
TankageTran::TankageTran(engine::Dictionary* params, engine::Dictionary* echo) : m_params(params), m_echo(echo) {}

engine::Ref* TankageTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* TankageTran::returnHttpRequset() {
    return HttpRequset::create("tankAgeLevelUp", m_params.get(), Global::instance()->gameServerUrl);
}

// A "ret" of 151 passes onCompleted()'s switch and arrives here; 105 ends there in a notification.
void TankageTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    if (m_echo) reply->setObject(m_echo.get(), "oldParm");
    DrinkLogic::create()->tankageUpOK(reply);
}

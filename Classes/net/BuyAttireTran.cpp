// The "buyAttire" request's descriptor and its hand-over to the logic.
#include "net/BuyAttireTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Carries two dictionaries: one is sent to the server, the other stays on the client and is joined
// to the reply in callBack for PlayerLogic.
BuyAttireTran::BuyAttireTran(engine::Dictionary* params, engine::Dictionary* echo) : m_params(params), m_echo(echo) {}

engine::Ref* BuyAttireTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* BuyAttireTran::returnHttpRequset() {
    return HttpRequset::create("buyAttire", m_params.get(), Global::instance()->gameServerUrl);
}

void BuyAttireTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    // The echo tells the handler which outfit was bought; it has to be set before the handler
    // runs.
    if (m_echo) reply->setObject(m_echo.get(), "oldParm");
    PlayerLogic::create()->buyAttireOk(reply);
}

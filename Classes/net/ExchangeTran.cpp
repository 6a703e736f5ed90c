// The "exchange" request's descriptor and its hand-over to the logic.
#include "net/ExchangeTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Sends the gift code and passes the server's answer to PlayerLogic as it came; no echo of the
// parameters is added.
ExchangeTran::ExchangeTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* ExchangeTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* ExchangeTran::returnHttpRequset() {
    return HttpRequset::create("exchange", m_params.get(), Global::instance()->gameServerUrl);
}

void ExchangeTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    // Without a dictionary there is nothing to credit, so the logic is not called.
    if (!reply) return;
    PlayerLogic::create()->exchangeOK(reply);
}

// The "sellItem" request's descriptor and its hand-over to the logic.
#include "net/SellItemTran.h"

#include "data/ItemLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Builds the "sellItem" descriptor from the parameters and, when a reply dictionary arrives, adds
// the echo to it and passes it to ItemLogic.
SellItemTran::SellItemTran(engine::Dictionary* params, engine::Dictionary* echo) : m_params(params), m_echo(echo) {}

engine::Ref* SellItemTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* SellItemTran::returnHttpRequset() {
    return HttpRequset::create("sellItem", m_params.get(), Global::instance()->gameServerUrl);
}

void SellItemTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    // The echo can only travel inside a dictionary, so without one sellItemOK() is not called at
    // all.
    if (!reply) return;
    if (m_echo) reply->setObject(m_echo.get(), "oldParm");
    ItemLogic::create()->sellItemOK(reply);
}

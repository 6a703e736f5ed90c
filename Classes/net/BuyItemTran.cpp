// The "buyItem" request's descriptor and its hand-over to the logic.
#include "net/BuyItemTran.h"

#include "data/ItemLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Separates what the server is sent from what the client must remember: the echo holds extra
// entries that never leave the device through this request.
BuyItemTran::BuyItemTran(engine::Dictionary* params, engine::Dictionary* echo) : m_params(params), m_echo(echo) {}

engine::Ref* BuyItemTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* BuyItemTran::returnHttpRequset() {
    return HttpRequset::create("buyItem", m_params.get(), Global::instance()->gameServerUrl);
}

void BuyItemTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    // Set before the hand-over, because buyItemOk receives the reply alone; a null echo adds no
    // key.
    if (m_echo) reply->setObject(m_echo.get(), "oldParm");
    ItemLogic::create()->buyItemOk(reply);
}

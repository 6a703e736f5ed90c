// The "useItem" request's descriptor and its hand-over to the logic.
#include "net/UseItemTran.h"

#include "data/ItemLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Sends the item parameters and keeps a separate echo for the reply, so ItemLogic can tell what
// was used without this class storing it elsewhere.
UseItemTran::UseItemTran(engine::Dictionary* params, engine::Dictionary* echo) : m_params(params), m_echo(echo) {}

engine::Ref* UseItemTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* UseItemTran::returnHttpRequset() {
    return HttpRequset::create("useItem", m_params.get(), Global::instance()->gameServerUrl);
}

void UseItemTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    // Attached before useItemOK(), which receives only this one dictionary.
    if (m_echo) reply->setObject(m_echo.get(), "oldParm");
    ItemLogic::create()->useItemOK(reply);
}

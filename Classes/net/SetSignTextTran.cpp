// The "updateSignText" request's descriptor and its hand-over to the logic.
#include "net/SetSignTextTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Builds the "updateSignText" descriptor from the parameters and holds the echo back from it, so
// that PlayerLogic can find those values in the reply.
SetSignTextTran::SetSignTextTran(engine::Dictionary* params, engine::Dictionary* echo) : m_params(params), m_echo(echo) {}

engine::Ref* SetSignTextTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* SetSignTextTran::returnHttpRequset() {
    return HttpRequset::create("updateSignText", m_params.get(), Global::instance()->gameServerUrl);
}

void SetSignTextTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    // A null or non-dictionary result ends here, so setSignTextOK() never has to deal with a null
    // reply.
    if (!reply) return;
    if (m_echo) reply->setObject(m_echo.get(), "oldParm");
    PlayerLogic::create()->setSignTextOK(reply);
}

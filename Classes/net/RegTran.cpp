// The "registed" request's descriptor and its hand-over to the logic.
#include "net/RegTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Keeps the parameters alive for the request built from them and the current game server address,
// then passes the reply on only when it is a dictionary, otherwise doing nothing.
RegTran::RegTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* RegTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* RegTran::returnHttpRequset() {
    return HttpRequset::create("registed", m_params.get(), Global::instance()->gameServerUrl);
}

void RegTran::callBack(engine::Ref* data) {
    if (auto* reply = dynamic_cast<engine::Dictionary*>(data)) PlayerLogic::create()->registerUserOver(reply);
}

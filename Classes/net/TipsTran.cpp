// The "tips" request's descriptor and its hand-over to the heartbeat.
#include "net/TipsTran.h"

#include "net/HttpRequset.h"
#include "net/PingLogic.h"
#include "shell/hub/Global.h"

// Carries the tips poll to the server and its reply back to PingLogic, leaving the parameters'
// type open.
TipsTran::TipsTran(engine::Ref* params) : m_params(params) {}

engine::Ref* TipsTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* TipsTran::returnHttpRequset() {
    // paramsJson() serializes a dictionary or an array; anything else becomes empty text.
    return HttpRequset::create("tips", m_params.get(), Global::instance()->gameServerUrl);
}

void TipsTran::callBack(engine::Ref* data) {
    if (auto* reply = dynamic_cast<engine::Dictionary*>(data)) PingLogic::create()->updateTipsOver(reply);
}

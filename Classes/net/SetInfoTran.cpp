// The "setInfo" request's descriptor and its hand-over to the logic.
#include "net/SetInfoTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

SetInfoTran::SetInfoTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* SetInfoTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* SetInfoTran::returnHttpRequset() {
    return HttpRequset::create("setInfo", m_params.get(), Global::instance()->gameServerUrl);
}

void SetInfoTran::callBack(engine::Ref* data) {
    if (auto* reply = dynamic_cast<engine::Dictionary*>(data)) PlayerLogic::create()->setInfoOver(reply);
}

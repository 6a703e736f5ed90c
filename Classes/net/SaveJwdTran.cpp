// The "saveJWD" request's descriptor; nothing handles its reply.
#include "net/SaveJwdTran.h"

#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Builds the "saveJWD" descriptor from the held parameters and the hub's game server address;
// callBack() ignores its data, so a reply changes nothing here.
SaveJwdTran::SaveJwdTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* SaveJwdTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* SaveJwdTran::returnHttpRequset() {
    return HttpRequset::create("saveJWD", m_params.get(), Global::instance()->gameServerUrl);
}

void SaveJwdTran::callBack(engine::Ref* /*data*/) {}

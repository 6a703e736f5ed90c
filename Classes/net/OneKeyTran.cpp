// The "oneKeyRegisted" request's descriptor and its hand-over to the logic.
#include "net/OneKeyTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Holds the request's parameters, builds the HTTP request with the game server address read at
// that moment, and hands the reply on only if it is a dictionary; null or another object is
// dropped.
OneKeyTran::OneKeyTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* OneKeyTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* OneKeyTran::returnHttpRequset() {
    return HttpRequset::create("oneKeyRegisted", m_params.get(), Global::instance()->gameServerUrl);
}

void OneKeyTran::callBack(engine::Ref* data) {
    if (auto* reply = dynamic_cast<engine::Dictionary*>(data)) PlayerLogic::create()->oneKeyOver(reply);
}

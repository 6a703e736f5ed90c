// The "buyCash" request's descriptor and its hand-over to the logic.
#include "net/BuyCashTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

BuyCashTran::BuyCashTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* BuyCashTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* BuyCashTran::returnHttpRequset() {
    return HttpRequset::create("buyCash", m_params.get(), Global::instance()->gameServerUrl);
}

void BuyCashTran::callBack(engine::Ref* /*data*/) {
    PlayerLogic::create()->buyCashOK();
}

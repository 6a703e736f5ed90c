// The "getPlayer" request's descriptor and its hand-over to the logic.
#include "net/LoadPlayerTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Pairs the "getPlayer" request with its reply's route: the parameters are kept until the request
// is built, and the reply goes to PlayerLogic::loadOver.
LoadPlayerTran::LoadPlayerTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* LoadPlayerTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* LoadPlayerTran::returnHttpRequset() {
    return HttpRequset::create("getPlayer", m_params.get(), Global::instance()->gameServerUrl);
}

void LoadPlayerTran::callBack(engine::Ref* data) {
    // Null data or another type ends here; loadOver is not called.
    if (auto* reply = dynamic_cast<engine::Dictionary*>(data)) PlayerLogic::create()->loadOver(reply);
}

// The "getItems" request's descriptor and its hand-over to the logic.
#include "net/LoadItemsTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Pairs the "getItems" request with its reply's route: the parameters are kept until the request
// is built, and the reply goes to PlayerLogic::loadItemsOk.
LoadItemsTran::LoadItemsTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* LoadItemsTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* LoadItemsTran::returnHttpRequset() {
    return HttpRequset::create("getItems", m_params.get(), Global::instance()->gameServerUrl);
}

void LoadItemsTran::callBack(engine::Ref* data) {
    // Without a Dictionary the cast gives null and no handler runs.
    if (auto* reply = dynamic_cast<engine::Dictionary*>(data)) PlayerLogic::create()->loadItemsOk(reply);
}

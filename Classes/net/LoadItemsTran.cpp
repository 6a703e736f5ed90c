// The "getItems" request's descriptor and its hand-over to the logic.
#include "net/LoadItemsTran.h"

#include "net/HttpRequset.h"
#include "shell/Global.h"

LoadItemsTran::LoadItemsTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* LoadItemsTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* LoadItemsTran::returnHttpRequset() {
    return HttpRequset::create("getItems", m_params.get(), Global::instance()->gameServerUrl);
}

void LoadItemsTran::callBack(engine::Ref* /*data*/) {
    // The reply goes on to PlayerLogic::loadItemsOk(reply) once that handler is written.
}

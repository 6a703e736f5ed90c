// The "getNeighbors" request's descriptor and its hand-over to the logic.
#include "net/LoadNeighborTran.h"

#include "net/HttpRequset.h"
#include "shell/Global.h"

LoadNeighborTran::LoadNeighborTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* LoadNeighborTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* LoadNeighborTran::returnHttpRequset() {
    return HttpRequset::create("getNeighbors", m_params.get(), Global::instance()->gameServerUrl);
}

void LoadNeighborTran::callBack(engine::Ref* /*data*/) {
    // The reply goes on to PlayerLogic::loadNeighborsOk(reply) once that handler is written.
}

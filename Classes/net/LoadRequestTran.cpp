// The "requsets" request's descriptor and its hand-over to the logic.
#include "net/LoadRequestTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Pairs the "requsets" request with its reply's route: the parameters are kept until the request
// is built, and the reply goes to PlayerLogic.
LoadRequestTran::LoadRequestTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* LoadRequestTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* LoadRequestTran::returnHttpRequset() {
    return HttpRequset::create("requsets", m_params.get(), Global::instance()->gameServerUrl);
}

void LoadRequestTran::callBack(engine::Ref* data) {
    // The handler is called in every case, with null when data is not a Dictionary.
    PlayerLogic::create()->loadNeighborRequsetsOK(dynamic_cast<engine::Dictionary*>(data));
}

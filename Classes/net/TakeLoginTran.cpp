// The "takeLoginReward" request's descriptor and its hand-over to the logic.
#include "net/TakeLoginTran.h"

#include "net/HttpRequset.h"
#include "shell/Global.h"

engine::Ref* TakeLoginTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* TakeLoginTran::returnHttpRequset() {
    return HttpRequset::create("takeLoginReward", nullptr, Global::instance()->gameServerUrl);
}

void TakeLoginTran::callBack(engine::Ref* /*data*/) {
    // The reply goes on to PlayerLogic::takeLoginRewardOK(reply) once that handler is written.
}

// The "takeLoginReward" request's descriptor and its hand-over to the logic.
#include "net/TakeLoginTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Claims the login reward with a request that has no parameters, then gives PlayerLogic the very
// dictionary that onCompleted() parsed.
engine::Ref* TakeLoginTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* TakeLoginTran::returnHttpRequset() {
    return HttpRequset::create("takeLoginReward", nullptr, Global::instance()->gameServerUrl);
}

// Shared reply fields have already been applied when an integer "ret" brings the reply here.
void TakeLoginTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    PlayerLogic::create()->takeLoginRewardOK(reply);
}

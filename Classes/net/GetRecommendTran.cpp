// The "getRecommend" request's descriptor and its hand-over to the logic.
#include "net/GetRecommendTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Sends "getRecommend" without parameters and passes the reply, unchanged, to PlayerLogic.
engine::Ref* GetRecommendTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* GetRecommendTran::returnHttpRequset() {
    return HttpRequset::create("getRecommend", nullptr, Global::instance()->gameServerUrl);
}

void GetRecommendTran::callBack(engine::Ref* data) {
    // A failed cast does not stop the call: the handler gets null in place of the reply.
    PlayerLogic::create()->loadRecommendFriendOK(dynamic_cast<engine::Dictionary*>(data));
}

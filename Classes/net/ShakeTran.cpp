// The "shake" request's descriptor and its hand-over to the logic.
#include "net/ShakeTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

engine::Ref* ShakeTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* ShakeTran::returnHttpRequset() {
    return HttpRequset::create("shake", nullptr, Global::instance()->gameServerUrl);
}

void ShakeTran::callBack(engine::Ref* data) {
    PlayerLogic::create()->shakeOver(dynamic_cast<engine::Dictionary*>(data));
}

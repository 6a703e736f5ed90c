// The "getActive" request's descriptor and its hand-over to the logic.
#include "net/GetActiveTran.h"

#include "net/HttpRequset.h"
#include "shell/Global.h"

engine::Ref* GetActiveTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* GetActiveTran::returnHttpRequset() {
    return HttpRequset::create("getActive", nullptr, Global::instance()->gameServerUrl);
}

void GetActiveTran::callBack(engine::Ref* /*data*/) {
    // The reply goes on to PlayerLogic::getActiveOver(reply) once that handler is written.
}

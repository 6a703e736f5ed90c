// The "getActive" request's descriptor and its hand-over to the logic.
#include "net/GetActiveTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Asks the game server for "getActive" without parameters and gives the reply, unchanged, to
// PlayerLogic.
engine::Ref* GetActiveTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* GetActiveTran::returnHttpRequset() {
    return HttpRequset::create("getActive", nullptr, Global::instance()->gameServerUrl);
}

void GetActiveTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    // A null or non-dictionary object casts to null and ends here, without calling the handler.
    if (!reply) return;
    PlayerLogic::create()->getActiveOver(reply);
}

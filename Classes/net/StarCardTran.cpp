// The "queryStarCard" request's descriptor and its hand-over to the star-card logic.
#include "net/StarCardTran.h"

#include "net/HttpRequset.h"
#include "shell/hub/Global.h"
#include "staff/StarCardLogic.h"

// Asks for the star cards without parameters and passes the reply on unchanged. commit() takes the
// descriptor from here; onCompleted() later runs parseResponse(), then callBack().
engine::Ref* StarCardTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* StarCardTran::returnHttpRequset() {
    // Null parameters make paramsJson() return empty text.
    return HttpRequset::create("queryStarCard", nullptr, Global::instance()->gameServerUrl);
}

void StarCardTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    StarCardLogic::create()->serv_cacheStarCardInfo(reply);
}

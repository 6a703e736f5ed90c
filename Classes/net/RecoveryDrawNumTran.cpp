// The "recoveryDrawNum" request's descriptor and its hand-over to the star-card logic.
#include "net/RecoveryDrawNumTran.h"

#include "net/HttpRequset.h"
#include "shell/hub/Global.h"
#include "staff/StarCardLogic.h"

// Builds an HTTP request from the current game server address alone, with null in place of
// parameters, and hands the reply to StarCardLogic only when the cast shows it is a dictionary.
engine::Ref* RecoveryDrawNumTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* RecoveryDrawNumTran::returnHttpRequset() {
    return HttpRequset::create("recoveryDrawNum", nullptr, Global::instance()->gameServerUrl);
}

void RecoveryDrawNumTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    StarCardLogic::create()->recoveryDrawNumOver(reply);
}

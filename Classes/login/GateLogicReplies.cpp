// Where each reply of the requests GateLogic sends goes: installed once at start-up (shell/nav/ReplyRoutes).
#include "login/GateLogic.h"

#include "login/GateTran.h"
#include "login/TakeServersTran.h"

void GateLogic::installReplies() {
    GateTran::onReply([](engine::Dictionary* reply, const GateTran&) { GateLogic::create()->takeGateInfoOver(reply); });
    TakeServersTran::onReply(
        [](engine::Dictionary* reply, const TakeServersTran&) { GateLogic::create()->takeServersOver(reply); });
}

// Where each reply of the requests ConfigLogic sends goes: installed once at start-up (shell/nav/ReplyRoutes).
#include "data/ConfigLogic.h"

#include "data/VersionTran.h"

void ConfigLogic::installReplies() {
    VersionTran::onReply(
        [](engine::Dictionary* reply, const VersionTran&) { ConfigLogic::create()->versionOver(reply); });
}

// Where each reply of the requests MapLogic sends goes: installed once at start-up (shell/nav/ReplyRoutes).
#include "club/MapLogic.h"

#include "club/ExtendTran.h"
#include "club/SceneTran.h"

void MapLogic::installReplies() {
    ExtendTran::onReply(
        [](engine::Dictionary* reply, const ExtendTran&) { MapLogic::create()->landLevelUpOver(reply); });
    SceneTran::onReply(
        [](engine::Dictionary* reply, const SceneTran&) { MapLogic::create()->sceneLevelUpOver(reply); });
}

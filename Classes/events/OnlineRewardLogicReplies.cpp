// Where each reply of the requests OnlineRewardLogic sends goes: installed once at start-up (shell/nav/ReplyRoutes).
#include "events/OnlineRewardLogic.h"

#include "events/GetRewardTran.h"
#include "events/UpdateRewardStatusTran.h"

void OnlineRewardLogic::installReplies() {
    GetRewardTran::onReply(
        [](engine::Dictionary* reply, const GetRewardTran&) { OnlineRewardLogic::create()->getRewardOver(reply); });
    UpdateRewardStatusTran::onReply([](engine::Dictionary* reply, const UpdateRewardStatusTran&) {
        OnlineRewardLogic::create()->updateStatusOver(reply);
    });
}

// Where each reply of the requests ActivityLogic sends goes: installed once at start-up (shell/nav/ReplyRoutes).
#include "events/ActivityLogic.h"

#include "events/FillCheckTran.h"
#include "events/GetSigninRewardTran.h"
#include "events/SigninTran.h"

void ActivityLogic::installReplies() {
    FillCheckTran::onReply(
        [](engine::Dictionary* reply, const FillCheckTran&) { ActivityLogic::create()->fillCheckCallBack(reply); });
    GetSigninRewardTran::onReply([](engine::Dictionary* reply, const GetSigninRewardTran&) {
        ActivityLogic::create()->getCumulativeRewardCallBack(reply);
    });
    SigninTran::onReply(
        [](engine::Dictionary* reply, const SigninTran&) { ActivityLogic::create()->signinCallBack(reply); });
}

// Where each reply of the requests SecretaryLogic sends goes: installed once at start-up (shell/nav/ReplyRoutes).
#include "mail/SecretaryLogic.h"

#include "mail/AtOnceSecWorkOverTran.h"
#include "mail/GetSecretaryTran.h"
#include "mail/SecretaryWorkTran.h"

void SecretaryLogic::installReplies() {
    AtOnceSecWorkOverTran::onReply([](engine::Dictionary* reply, const AtOnceSecWorkOverTran&) {
        SecretaryLogic::create()->finishWorkAtOnceBackCall(reply);
    });
    GetSecretaryTran::onReply([](engine::Dictionary* reply, const GetSecretaryTran&) {
        SecretaryLogic::create()->servSecretaryInfoCallBack(reply);
    });
    SecretaryWorkTran::onReply([](engine::Dictionary* reply, const SecretaryWorkTran&) {
        SecretaryLogic::create()->servWorkingCallBack(reply);
    });
}

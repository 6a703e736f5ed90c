// Where each reply of the requests StarCardLogic sends goes: installed once at start-up (shell/nav/ReplyRoutes).
#include "staff/StarCardLogic.h"

#include "net/ReplyValues.h"
#include "staff/RecoveryDrawNumTran.h"
#include "staff/StarCardExtractTran.h"
#include "staff/StarCardQualityUpTran.h"
#include "staff/StarCardResolveTran.h"
#include "staff/StarCardTran.h"
#include "staff/StarCardUpgradeTran.h"

// Ties six star-card requests to the StarCardLogic methods that apply their replies, so a sender
// does not handle the answer itself. The lambdas capture nothing and fetch the one instance when
// an answer arrives. Where a method also needs the draw type or the card code, it comes from the
// request that was sent, not from the reply.
void StarCardLogic::installReplies() {
    RecoveryDrawNumTran::onReply([](engine::Dictionary* reply, const RecoveryDrawNumTran&) {
        StarCardLogic::create()->recoveryDrawNumOver(reply);
    });
    StarCardExtractTran::onReply([](engine::Dictionary* reply, const StarCardExtractTran& request) {
        StarCardLogic::create()->serv_extractCard(reply, ReplyValues::integer(request.paramDict(), "type"));
    });
    // Of these requests only the draw has a second route, because a draw window waits on its
    // result.
    StarCardExtractTran::onUnanswered([](const StarCardExtractTran&) { StarCardLogic::create()->extractCardFailed(); });
    StarCardQualityUpTran::onReply([](engine::Dictionary* reply, const StarCardQualityUpTran& request) {
        StarCardLogic::create()->qualityUpCallBack(reply, ReplyValues::text(request.paramDict(), "code"));
    });
    StarCardResolveTran::onReply([](engine::Dictionary* reply, const StarCardResolveTran& request) {
        StarCardLogic::create()->resolveOver(reply, ReplyValues::text(request.paramDict(), "code"));
    });
    StarCardTran::onReply(
        [](engine::Dictionary* reply, const StarCardTran&) { StarCardLogic::create()->serv_cacheStarCardInfo(reply); });
    StarCardUpgradeTran::onReply([](engine::Dictionary* reply, const StarCardUpgradeTran& request) {
        // The code comes from value() here, not from the parameter dictionary.
        StarCardLogic::create()->serv_upgradeCard(reply, request.value());
    });
}

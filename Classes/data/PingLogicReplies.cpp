// Where each reply of the requests PingLogic sends goes: installed once at start-up (shell/nav/ReplyRoutes).
#include "data/PingLogic.h"

#include "data/PingTran.h"
#include "data/PlayerLogic.h"
#include "data/TipsTran.h"
#include "net/ReplyValues.h"

namespace {
// The server no longer knows the session.
constexpr int kNotLoggedIn = 99;
}  // namespace

void PingLogic::installReplies() {
    PingTran::onReply([](engine::Dictionary* reply, const PingTran&) {
        if (ReplyValues::integer(reply, "ret") == kNotLoggedIn) PlayerLogic::create()->pingError();
        else PingLogic::create()->pingOver(reply);
    });
    TipsTran::onReply([](engine::Dictionary* reply, const TipsTran&) { PingLogic::create()->updateTipsOver(reply); });
}

// The "ping" request's parameters and its reply's hand-over to the heartbeat or to the end of the session.
#include "data/PingTran.h"

#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "net/ReplyValues.h"
#include "engine/core/String.h"

namespace {
// The server no longer knows the session.
constexpr int kNotLoggedIn = 99;

engine::Dictionary* withPingMark(engine::Dictionary* params) {
    if (!params) params = engine::Dictionary::create();
    params->setObject(engine::String::create("ping"), "ping");
    return params;
}
}  // namespace

PingTran::PingTran(engine::Dictionary* params) : Request("ping", withPingMark(params)) {}

void PingTran::handle(engine::Dictionary* reply) {
    if (ReplyValues::integer(reply, "ret") == kNotLoggedIn)
        PlayerLogic::create()->pingError();
    else
        PingLogic::create()->pingOver(reply);
}

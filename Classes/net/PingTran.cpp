// The "ping" request's descriptor and its hand-over to the heartbeat or to the end of the session.
#include "net/PingTran.h"

#include "data/PlayerLogic.h"
#include "data/ReplyValues.h"
#include "engine/core/String.h"
#include "net/HttpRequset.h"
#include "net/PingLogic.h"
#include "shell/hub/Global.h"

namespace {
// The server no longer knows the session.
constexpr int kNotLoggedIn = 99;
}  // namespace

PingTran::PingTran(engine::Dictionary* params) : m_params(params ? params : engine::Dictionary::create()) {}

engine::Ref* PingTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* PingTran::returnHttpRequset() {
    m_params->setObject(engine::String::create("ping"), "ping");
    return HttpRequset::create("ping", m_params.get(), Global::instance()->gameServerUrl);
}

void PingTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    if (ReplyValues::integer(reply, "ret") == kNotLoggedIn)
        PlayerLogic::create()->pingError();
    else
        PingLogic::create()->pingOver(reply);
}

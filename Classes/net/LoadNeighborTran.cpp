// The "getNeighbors" request's descriptor and its hand-over to the logic.
#include "net/LoadNeighborTran.h"

#include "data/ReplyValues.h"
#include "engine/core/Log.h"
#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

LoadNeighborTran::LoadNeighborTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* LoadNeighborTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* LoadNeighborTran::returnHttpRequset() {
    return HttpRequset::create("getNeighbors", m_params.get(), Global::instance()->gameServerUrl);
}

void LoadNeighborTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    // The table handler does not judge "ret": a refused list must not empty the friends.
    if (ReplyValues::text(reply, "ret") != "0") {
        engine::log(engine::LogLevel::Warn, "friend list refused with code %d", ReplyValues::integer(reply, "ret"));
        return;
    }
    PlayerLogic::create()->loadNeighborsOk(reply);
}

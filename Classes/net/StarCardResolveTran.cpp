// The "starCardResolve" request's descriptor and its hand-over to the star-card logic.
#include "net/StarCardResolveTran.h"

#include "data/ReplyValues.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"
#include "staff/StarCardLogic.h"

// Sends the parameters as "starCardResolve" and holds them until the reply, when the card's code
// is taken from them and passed on beside it.
StarCardResolveTran::StarCardResolveTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* StarCardResolveTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* StarCardResolveTran::returnHttpRequset() {
    return HttpRequset::create("starCardResolve", m_params.get(), Global::instance()->gameServerUrl);
}

void StarCardResolveTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    // Without a reply dictionary resolveOver() is not called, so the logic does not hear of the
    // failure through this method.
    if (!reply) return;
    StarCardLogic::create()->resolveOver(reply, ReplyValues::text(m_params.get(), "code"));
}

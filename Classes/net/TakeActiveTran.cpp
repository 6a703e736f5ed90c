// The "takeActive" request's descriptor and its hand-over to the logic.
#include "net/TakeActiveTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Keeps an amount on the client while the request is out. The descriptor carries only the
// parameters, and callBack() gives takeActiveOver() the amount beside the reply.
TakeActiveTran::TakeActiveTran(engine::Dictionary* params, int amount) : m_params(params), m_amount(amount) {}

engine::Ref* TakeActiveTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* TakeActiveTran::returnHttpRequset() {
    return HttpRequset::create("takeActive", m_params.get(), Global::instance()->gameServerUrl);
}

void TakeActiveTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    // Without a dictionary nothing is claimed locally and the amount is dropped.
    if (!reply) return;
    PlayerLogic::create()->takeActiveOver(reply, m_amount);
}

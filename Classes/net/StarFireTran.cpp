// The "fireStar" request's descriptor and its hand-over to the logic.
#include "net/StarFireTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Posts the given parameters and, once the reply is in, attaches them to it, so that
// fireStarOver() gets question and answer in one dictionary.
StarFireTran::StarFireTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* StarFireTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* StarFireTran::returnHttpRequset() {
    return HttpRequset::create("fireStar", m_params.get(), Global::instance()->gameServerUrl);
}

void StarFireTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    // Must come before the hand-over; with null parameters the reply goes on without "param".
    if (m_params) reply->setObject(m_params.get(), "param");
    PlayerLogic::create()->fireStarOver(reply);
}

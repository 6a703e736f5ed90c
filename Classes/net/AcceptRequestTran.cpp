// The "acceptRequset" request's descriptor and its hand-over to the logic.
#include "net/AcceptRequestTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Keeps the parameters and the answered letter together: the parameters go out with the request,
// and the letter waits here until callBack joins it to the reply.
AcceptRequestTran::AcceptRequestTran(engine::Dictionary* params, NeighborRequest* letter) : m_params(params), m_letter(letter) {}

engine::Ref* AcceptRequestTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* AcceptRequestTran::returnHttpRequset() {
    return HttpRequset::create("acceptRequset", m_params.get(), Global::instance()->gameServerUrl);
}

void AcceptRequestTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    // The letter travels inside the reply because acceptRequsetOK takes a single argument; without
    // a letter the key is not set.
    if (m_letter) reply->setObject(m_letter.get(), "oldParm");
    PlayerLogic::create()->acceptRequsetOK(reply);
}

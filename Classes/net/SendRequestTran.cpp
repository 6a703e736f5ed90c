// The "sendRequset" request's descriptor and its hand-over to the logic.
#include "net/SendRequestTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Sends the parameters as "sendRequset" and keeps the letter on the client side until the reply
// arrives, when PlayerLogic gets both in one dictionary.
SendRequestTran::SendRequestTran(engine::Dictionary* params, NeighborRequest* letter) : m_params(params), m_letter(letter) {}

engine::Ref* SendRequestTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* SendRequestTran::returnHttpRequset() {
    return HttpRequset::create("sendRequset", m_params.get(), Global::instance()->gameServerUrl);
}

void SendRequestTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    // Must come before the call below, which passes the reply alone; without a letter the reply
    // goes on with nothing added.
    if (m_letter) reply->setObject(m_letter.get(), "oldParm");
    PlayerLogic::create()->sendNeighborRequsetOK(reply);
}

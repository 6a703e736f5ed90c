// The "newBill" request's descriptor and its hand-over to the logic.
#include "net/NewBillTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Sends the "newBill" parameters and keeps the amount on the client side, so that newBillOK gets
// it together with the reply.
NewBillTran::NewBillTran(engine::Dictionary* params, int amount) : m_params(params), m_amount(amount) {}

engine::Ref* NewBillTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* NewBillTran::returnHttpRequset() {
    return HttpRequset::create("newBill", m_params.get(), Global::instance()->gameServerUrl);
}

void NewBillTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    // With no Dictionary there is no order to pass on, so the amount is dropped too.
    if (!reply) return;
    PlayerLogic::create()->newBillOK(reply, m_amount);
}

// The "takeActive" request's descriptor and its hand-over to the logic.
#include "net/TakeActiveTran.h"

#include "net/HttpRequset.h"
#include "shell/Global.h"

TakeActiveTran::TakeActiveTran(engine::Dictionary* params, int amount) : m_params(params), m_amount(amount) {}

engine::Ref* TakeActiveTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* TakeActiveTran::returnHttpRequset() {
    return HttpRequset::create("takeActive", m_params.get(), Global::instance()->gameServerUrl);
}

void TakeActiveTran::callBack(engine::Ref* /*data*/) {
    // The reply goes on to PlayerLogic::takeActiveOver(reply, amount) once that handler is written.
}

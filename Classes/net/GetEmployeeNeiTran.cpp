// The "getEmployeeNbs" request's descriptor and its hand-over to the logic.
#include "net/GetEmployeeNeiTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Sends "getEmployeeNbs" with the caller's parameters and passes a dictionary reply on to
// PlayerLogic; anything else is dropped.
GetEmployeeNeiTran::GetEmployeeNeiTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* GetEmployeeNeiTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* GetEmployeeNeiTran::returnHttpRequset() {
    // The descriptor keeps only a bare pointer to the parameters, so m_params must hold them while
    // it is used.
    return HttpRequset::create("getEmployeeNbs", m_params.get(), Global::instance()->gameServerUrl);
}

void GetEmployeeNeiTran::callBack(engine::Ref* data) {
    if (auto* reply = dynamic_cast<engine::Dictionary*>(data)) PlayerLogic::create()->getEmployeeOk(reply);
}

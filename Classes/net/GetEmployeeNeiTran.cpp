// The "getEmployeeNbs" request's descriptor and its hand-over to the logic.
#include "net/GetEmployeeNeiTran.h"

#include "net/HttpRequset.h"
#include "shell/Global.h"

GetEmployeeNeiTran::GetEmployeeNeiTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* GetEmployeeNeiTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* GetEmployeeNeiTran::returnHttpRequset() {
    return HttpRequset::create("getEmployeeNbs", m_params.get(), Global::instance()->gameServerUrl);
}

void GetEmployeeNeiTran::callBack(engine::Ref* /*data*/) {
    // The reply goes on to PlayerLogic::getEmployeeOk(reply) once that handler is written.
}

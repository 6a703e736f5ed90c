// The "login" request's descriptor and its hand-over to the logic.
#include "net/LoginTran.h"

#include <utility>

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Carries the "login" parameters to the request and keeps the account and password beside them,
// because the reply's handler needs all three values together.
LoginTran::LoginTran(engine::Dictionary* params, std::string account, std::string password)
    : m_params(params), m_account(std::move(account)), m_password(std::move(password)) {}

engine::Ref* LoginTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* LoginTran::returnHttpRequset() {
    return HttpRequset::create("login", m_params.get(), Global::instance()->gameServerUrl);
}

void LoginTran::callBack(engine::Ref* data) {
    // loginOver runs only for a Dictionary; otherwise the kept account and password go unused.
    if (auto* reply = dynamic_cast<engine::Dictionary*>(data)) PlayerLogic::create()->loginOver(reply, m_account, m_password);
}

// Request "login": logs an account in.
#pragma once

#include <string>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "code", "password", "state", "gwin", "version", "device", "system", "platform". The handler reads
// "ret" (89, 91, 92, 100, 102, 103, 104), "t" and "p" ("s", "lt", "id", "setted", "ot", "os"); the handler
// also gets the account and password.
class LoginTran : public Transaction {
public:
    LoginTran(engine::Dictionary* params, std::string account, std::string password);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    std::string m_account;
    std::string m_password;  // never logged
};

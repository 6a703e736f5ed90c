// Request "login": logs an account in.
#pragma once

#include <string>
#include <utility>

#include "net/Request.h"

// Sends "code", "password", "state", "gwin", "version", "device", "system", "platform". PlayerLogic::loginOver
// reads "ret" (89, 91, 92, 100, 102, 103, 104), "t" and "p" ("s", "lt", "id", "setted", "ot", "os"); it also
// gets the account and password.
class LoginTran : public RequestTo<LoginTran> {
public:
    LoginTran(engine::Dictionary* params, std::string account, std::string password)
        : RequestTo("login", params), m_account(std::move(account)), m_password(std::move(password)) {}

    const std::string& account() const { return m_account; }
    const std::string& password() const { return m_password; }

private:
    std::string m_account;
    std::string m_password;  // never logged
};

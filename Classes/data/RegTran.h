// Request "registed": registers an account.
#pragma once

#include "net/Request.h"

// Sends "code", "password", "version", "device", "system", "platform". PlayerLogic::registerUserOver reads what a
// login reply holds.
class RegTran : public RequestTo<RegTran> {
public:
    explicit RegTran(engine::Dictionary* params) : RequestTo("registed", params) {}
};

// Request "registed": registers an account.
#pragma once

#include "net/Request.h"

// Sends "code", "password", "version", "device", "system", "platform". PlayerLogic::registerUserOver reads what a
// login reply holds.
class RegTran : public Request {
public:
    explicit RegTran(engine::Dictionary* params) : Request("registed", params) {}
    void handle(engine::Dictionary* reply) override;
};

// Request "setInfo": creates the role of a new account.
#pragma once

#include "net/Request.h"

// Sends "head", "nickname", "gender". PlayerLogic::setInfoOver reads "ret" (94, 96, 97), otherwise what a login
// reply holds.
class SetInfoTran : public Request {
public:
    explicit SetInfoTran(engine::Dictionary* params) : Request("setInfo", params) {}
    void handle(engine::Dictionary* reply) override;
};

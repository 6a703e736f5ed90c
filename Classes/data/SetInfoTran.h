// Request "setInfo": creates the role of a new account.
#pragma once

#include "net/Request.h"

// Sends "head", "nickname", "gender". PlayerLogic::setInfoOver reads "ret" (94, 96, 97), otherwise what a login
// reply holds.
class SetInfoTran : public RequestTo<SetInfoTran> {
public:
    explicit SetInfoTran(engine::Dictionary* params) : RequestTo("setInfo", params) {}
};

// Request "signin": signs in for today.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). ActivityLogic::signinCallBack reads "ret" (420) and "p" (the
// reward, and "day").
class SigninTran : public RequestTo<SigninTran> {
public:
    SigninTran() : RequestTo("signin") {}
};

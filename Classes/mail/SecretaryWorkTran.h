// Request "secretaryWork": sets the secretary to one work.
#pragma once

#include "net/Request.h"

// Sends "code" (the work's code). SecretaryLogic::servWorkingCallBack reads "ret" (410, 412) and "p"
// ("level", "exp", "working", "workingEnd").
class SecretaryWorkTran : public RequestTo<SecretaryWorkTran> {
public:
    explicit SecretaryWorkTran(engine::Dictionary* params) : RequestTo("secretaryWork", params) {}
};

// Request "getSecretary": asks for the secretary's record.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). SecretaryLogic::servSecretaryInfoCallBack reads "ret" and "p"
// ("level", "exp", "working", "workingEnd").
class GetSecretaryTran : public RequestTo<GetSecretaryTran> {
public:
    GetSecretaryTran() : RequestTo("getSecretary") {}
};

// Request "recoveryDrawNum": asks for the used free draws that are due back.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). StarCardLogic::recoveryDrawNumOver reads "ret" and "p" ("dscc",
// "drt").
class RecoveryDrawNumTran : public RequestTo<RecoveryDrawNumTran> {
public:
    RecoveryDrawNumTran() : RequestTo("recoveryDrawNum") {}
};

// Request "finishSecWorkAtOnce": ends the secretary's running work at once for gold.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). SecretaryLogic::finishWorkAtOnceBackCall reads "ret" (410) and
// "p" ("level", "exp", "working", "workingEnd").
class AtOnceSecWorkOverTran : public RequestTo<AtOnceSecWorkOverTran> {
public:
    AtOnceSecWorkOverTran() : RequestTo("finishSecWorkAtOnce") {}
};

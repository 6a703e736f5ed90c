// Request "getBuilds": reads the furniture of the club of one owner.
#pragma once

#include "net/Request.h"

// Sends "id" (the owner's user id). BuildLogic::initBuilds reads "p" (the records "i", "c", "p", "x", "y",
// "d", "n", "di").
class LoadBuildTran : public RequestTo<LoadBuildTran> {
public:
    explicit LoadBuildTran(engine::Dictionary* params) : RequestTo("getBuilds", params) {}
};

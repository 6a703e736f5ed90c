// Request "getGuideBuilds": reads the furniture of the new-player guide's club.
#pragma once

#include "net/Request.h"

// Sends "type" ("0"). BuildLogic::initBuilds reads "ret" and "p" (the records "i", "c", "p", "x", "y", "d",
// "n", "di").
class LoadGuideBuildTran : public RequestTo<LoadGuideBuildTran> {
public:
    explicit LoadGuideBuildTran(engine::Dictionary* params) : RequestTo("getGuideBuilds", params) {}
};

// Request "getGuideBuilds": reads the furniture of the new-player guide's club.
#pragma once

#include "net/Request.h"

// Sends "type" ("0"). BuildLogic::initBuilds reads "ret" and "p" (the records "i", "c", "p", "x", "y", "d",
// "n", "di").
class LoadGuideBuildTran : public Request {
public:
    explicit LoadGuideBuildTran(engine::Dictionary* params) : Request("getGuideBuilds", params) {}
    void handle(engine::Dictionary* reply) override;
};

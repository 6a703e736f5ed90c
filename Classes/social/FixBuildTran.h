// Request "fixBuild": repairs a broken decoration.
#pragma once

#include "net/Request.h"

// Sends "uid" (the club's owner), "id" (the decoration). SocialLogic::fixBuildOver reads "ret" (130: the
// day's repairs are used up; 136: someone repaired it first); it also gets the decoration id.
class FixBuildTran : public RequestWith<FixBuildTran, int> {
public:
    FixBuildTran(engine::Dictionary* params, int buildingId) : RequestWith("fixBuild", params, buildingId) {}
};

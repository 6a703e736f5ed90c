// Request "getGarbages": the garbage lying in the club on screen.
#pragma once

#include "net/Request.h"

// Sends "id" (the club's owner). SocialLogic::loadGarageOver reads "ret" and "p" (a list of garbage entries
// "id", "dropID", "x", "y", "objIDOfPlayer", "skin").
class LoadGarbageTran : public RequestTo<LoadGarbageTran> {
public:
    explicit LoadGarbageTran(engine::Dictionary* params) : RequestTo("getGarbages", params) {}
};

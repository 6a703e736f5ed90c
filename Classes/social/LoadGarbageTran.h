// Request "getGarbages": the garbage lying in the club on screen.
#pragma once

#include "net/Request.h"

// Sends "id" (the club's owner). SocialLogic::loadGarageOver reads "ret" and "p" (a list of garbage entries
// "id", "dropID", "x", "y", "objIDOfPlayer", "skin"); it also gets the owner asked for.
class LoadGarbageTran : public RequestWith<LoadGarbageTran, int> {
public:
    LoadGarbageTran(engine::Dictionary* params, int ownerId) : RequestWith("getGarbages", params, ownerId) {}
};

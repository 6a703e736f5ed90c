// Request "clearGarbage": sweeps one piece of garbage away.
#pragma once

#include "net/Request.h"

// Sends "uid" (the club's owner), "id" (the garbage). SocialLogic::clearGarageOver reads "ret" (128: the
// day's cleanings are used up) and "p" (the id cleared); it also gets the id asked for.
class ClearGarbageTran : public RequestWith<ClearGarbageTran, int> {
public:
    ClearGarbageTran(engine::Dictionary* params, int garbageId) : RequestWith("clearGarbage", params, garbageId) {}
};

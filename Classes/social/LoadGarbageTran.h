// Request "getGarbages": the garbage lying in the club on screen.
#pragma once

#include "net/Request.h"

// Sends "id" (the club's owner). SocialLogic::loadGarageOver reads "ret" and "p" (a list of garbage entries
// "id", "dropID", "x", "y", "objIDOfPlayer", "skin").
class LoadGarbageTran : public Request {
public:
    explicit LoadGarbageTran(engine::Dictionary* params) : Request("getGarbages", params) {}
    void handle(engine::Dictionary* reply) override;
};

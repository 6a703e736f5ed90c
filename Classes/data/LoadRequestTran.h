// Request "requsets": asks for the letters addressed to the player.
#pragma once

#include "net/Request.h"

// Sends "id". PlayerLogic::loadNeighborRequsetsOK reads "p" (letters).
class LoadRequestTran : public RequestTo<LoadRequestTran> {
public:
    explicit LoadRequestTran(engine::Dictionary* params) : RequestTo("requsets", params) {}
};

// Request "requsets": asks for the letters addressed to the player.
#pragma once

#include "net/Request.h"

// Sends "id". PlayerLogic::loadNeighborRequsetsOK reads "p" (letters).
class LoadRequestTran : public Request {
public:
    explicit LoadRequestTran(engine::Dictionary* params) : Request("requsets", params) {}
    void handle(engine::Dictionary* reply) override;
};

// Request "getPlayer": asks for one player's complete record.
#pragma once

#include "net/Request.h"

// Sends "id". PlayerLogic::loadOver reads "ret" and "p" (the player's sections).
class LoadPlayerTran : public Request {
public:
    explicit LoadPlayerTran(engine::Dictionary* params) : Request("getPlayer", params) {}
    void handle(engine::Dictionary* reply) override;
};

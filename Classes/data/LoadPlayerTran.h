// Request "getPlayer": asks for one player's complete record.
#pragma once

#include "net/Request.h"

// Sends "id". PlayerLogic::loadOver reads "ret" and "p" (the player's sections).
class LoadPlayerTran : public RequestTo<LoadPlayerTran> {
public:
    explicit LoadPlayerTran(engine::Dictionary* params) : RequestTo("getPlayer", params) {}
};

// Request "searchIdleServer": creates the player's party on a party server with room.
#pragma once

#include "net/Request.h"

// Sends "ds", "name", "theme", "style", "max", "password", "city" (Party::toSaveJson).
// PartyLogic::createPartyOver reads "ret" (162, 104, 139, 103, 203, 94) and "p" ("ip", "port", "pid").
class CreatePartyTran : public RequestTo<CreatePartyTran> {
public:
    explicit CreatePartyTran(engine::Dictionary* params) : RequestTo("searchIdleServer", params) {}
};

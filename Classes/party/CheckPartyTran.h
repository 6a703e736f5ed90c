// Request "partyCheck": checks the password and the room before joining a party.
#pragma once

#include "net/Request.h"

// Sends "pw" (empty for none), "pid" (the party number).
// PartyLogic::joinPartyOK reads "ret" (104, 204, 201, 155) and "p" ("ip", "port", "pid", "bcc").
class CheckPartyTran : public RequestTo<CheckPartyTran> {
public:
    explicit CheckPartyTran(engine::Dictionary* params) : RequestTo("partyCheck", params) {}
};

// Request "fastJoin": joins a party the server picks.
#pragma once

#include "net/Request.h"

// Sends "id" (-1 any party; in a room, the room's own number).
// PartyLogic::joinPartyOK reads "ret" (104, 204, 201, 155) and "p" ("ip", "port", "pid", "bcc").
class FastJoinTran : public RequestTo<FastJoinTran> {
public:
    explicit FastJoinTran(engine::Dictionary* params) : RequestTo("fastJoin", params) {}
};

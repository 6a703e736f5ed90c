// Request "ping": the heartbeat's poll of what the server pushes to a client.
#pragma once

#include "net/Request.h"

// Sends "tbcc" (treasure-bowl taps since the last ping), then "ping" ("ping"). PingLogic::pingOver reads "ret" and
// "p" ("b", "c", "s", "sec", "days", "tbcc", "pay", "vipDrink", "event", "dz", "p"); "ret" 99 (not logged in)
// goes to PlayerLogic::pingError instead.
class PingTran : public RequestTo<PingTran> {
public:
    explicit PingTran(engine::Dictionary* params);
};

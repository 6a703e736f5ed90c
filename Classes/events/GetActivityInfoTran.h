// Request "getActivityInfo": asks for one event's details.
#pragma once

#include "net/Request.h"

// Sends "code" (the event number, 3 to 9, as decimal text). Gives the handler the same number.
// EventLogic::takeEventInfoOver reads "ret" (420) and "p" ("activity" with "describe", "openTimeStr",
// "closeTimeStr"; "eventList" entries with "id", "status", "num", "describe", "reward", "param";
// "bindPlayerCount").
class GetActivityInfoTran : public RequestWith<GetActivityInfoTran, int> {
public:
    GetActivityInfoTran(engine::Dictionary* params, int code) : RequestWith("getActivityInfo", params, code) {}
};

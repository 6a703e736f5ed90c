// Request "getEvent7": asks for the states of the carnival day's tasks and reward.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). EventLogic::getEvent7Over reads "ret" and "p" (the states
// under "1" to "4").
class GetEvent7Tran : public RequestTo<GetEvent7Tran> {
public:
    GetEvent7Tran() : RequestTo("getEvent7") {}
};

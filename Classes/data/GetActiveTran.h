// Request "getActive": asks for the activity-degree record.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). PlayerLogic::getActiveOver reads "p" (the activity record).
class GetActiveTran : public RequestTo<GetActiveTran> {
public:
    GetActiveTran() : RequestTo("getActive") {}
};

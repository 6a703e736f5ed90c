// Request "getActive": asks for the activity-degree record.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). PlayerLogic::getActiveOver reads "p" (the activity record).
class GetActiveTran : public Request {
public:
    GetActiveTran() : Request("getActive") {}
    void handle(engine::Dictionary* reply) override;
};

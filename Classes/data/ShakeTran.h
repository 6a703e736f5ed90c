// Request "shake": searches for players shaking their phones.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). PlayerLogic::shakeOver reads "p" (players, each with "dis").
class ShakeTran : public Request {
public:
    ShakeTran() : Request("shake") {}
    void handle(engine::Dictionary* reply) override;
};

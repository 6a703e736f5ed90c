// Request "shake": searches for players shaking their phones.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). PlayerLogic::shakeOver reads "p" (players, each with "dis").
class ShakeTran : public RequestTo<ShakeTran> {
public:
    ShakeTran() : RequestTo("shake") {}
};

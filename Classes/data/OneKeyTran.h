// Request "oneKeyRegisted": registers an account in one tap.
#pragma once

#include "net/Request.h"

// Sends "version", "device", "system", "platform". PlayerLogic::oneKeyOver reads "ret", "p" ("name", "pw").
class OneKeyTran : public RequestTo<OneKeyTran> {
public:
    explicit OneKeyTran(engine::Dictionary* params) : RequestTo("oneKeyRegisted", params) {}
};

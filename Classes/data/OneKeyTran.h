// Request "oneKeyRegisted": registers an account in one tap.
#pragma once

#include "net/Request.h"

// Sends "version", "device", "system", "platform". PlayerLogic::oneKeyOver reads "p" ("name", "pw").
class OneKeyTran : public RequestTo<OneKeyTran> {
public:
    explicit OneKeyTran(engine::Dictionary* params) : RequestTo("oneKeyRegisted", params) {}
    // The handler does not judge "ret": a reply without one goes to it.
    bool judgesResult() const override { return false; }
};

// Request "fire": dismisses a friend or an assistant from a staff post.
#pragma once

#include "net/Request.h"

// Sends "friendID", "job", "level". Gives the handler the same three, under "oldParm". PlayerLogic::fireFriendOver
// reads only the echo.
class FireTran : public Request {
public:
    FireTran(engine::Dictionary* params, engine::Dictionary* echo) : Request("fire", params, echo) {}
    void handle(engine::Dictionary* reply) override;
    // The handler does not judge "ret": a reply without one goes to it.
    bool judgesResult() const override { return false; }
};

// Request "fire": dismisses a friend or an assistant from a staff post.
#pragma once

#include "net/Request.h"

// Sends "friendID", "job", "level". Gives the handler the same three, under "oldParm". PlayerLogic::fireFriendOver
// reads "ret" and the echo.
class FireTran : public RequestTo<FireTran> {
public:
    FireTran(engine::Dictionary* params, engine::Dictionary* echo) : RequestTo("fire", params, echo) {}
};

// Request "pushMsg": sends a gesture to a hired friend as a push message.
#pragma once

#include "net/Request.h"

// Sends "id" (the friend), "code" (the gesture, 1 to 8). SocialLogic::pushMsgOk reads "ret" (140: the
// gesture's card is missing); it also gets the gesture code.
class PushTran : public RequestWith<PushTran, int> {
public:
    PushTran(engine::Dictionary* params, int gesture) : RequestWith("pushMsg", params, gesture) {}
};

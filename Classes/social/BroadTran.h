// Request "broadcast": a horn broadcast to every player.
#pragma once

#include "net/Request.h"

// Sends "msg" (the text as shown), "addInfo" (the kind's extra text: a party horn's party id), "msgType" (the
// horn kind, 0 to 4). Gives the handler the three under "oldParm". SocialLogic::sendBroadOK reads "ret" (88
// the player is muted, 140 no horn item of the kind).
class BroadTran : public RequestTo<BroadTran> {
public:
    BroadTran(engine::Dictionary* params, engine::Dictionary* sent) : RequestTo("broadcast", params, sent) {}
};

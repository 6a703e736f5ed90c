// Request "appleWin": takes what a spin of the bonus machine won.
#pragma once

#include "net/Request.h"

// Sends "type" (2 item, 3 decoration), "num", "code", "t" (the spin's kind). Gives the handler the prize
// ({"type", "num", "code"}) under "oldParm". SocialLogic::takeAppleWinOver reads "ret" and, for a
// decoration, "p" (the new decorations' ids).
class AppleWinTran : public RequestTo<AppleWinTran> {
public:
    AppleWinTran(engine::Dictionary* params, engine::Dictionary* prize) : RequestTo("appleWin", params, prize) {}
};

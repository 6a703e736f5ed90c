// Request "takeApple": uses a wishing card on the bonus machine.
#pragma once

#include "net/Request.h"

// Sends nothing. SocialLogic::getRandAppleOver reads "ret" (140 no wishing card) and "p" (the machine's
// entries: "type" 2 item or 3 decoration, "num", "code").
class TakeAppleTran : public RequestTo<TakeAppleTran> {
public:
    TakeAppleTran() : RequestTo("takeApple") {}
};

// Request "fireStar": dismisses a star from a staff post.
#pragma once

#include "net/Request.h"

// Sends "job". Gives the handler the parameters themselves, under "param". PlayerLogic::fireStarOver reads "ret"
// (407) and "p" ("cdTime").
class StarFireTran : public RequestTo<StarFireTran> {
public:
    explicit StarFireTran(engine::Dictionary* params) : RequestTo("fireStar", params, params, "param") {}
};

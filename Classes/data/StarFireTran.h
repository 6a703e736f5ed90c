// Request "fireStar": dismisses a star from a staff post.
#pragma once

#include "net/Request.h"

// Sends "job". Gives the handler the parameters themselves, under "param". PlayerLogic::fireStarOver reads "ret"
// (407) and "p" ("cdTime").
class StarFireTran : public Request {
public:
    explicit StarFireTran(engine::Dictionary* params) : Request("fireStar", params, params, "param") {}
    void handle(engine::Dictionary* reply) override;
};

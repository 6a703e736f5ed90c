// Request "hireStar": hires a star into a staff post.
#pragma once

#include "net/Request.h"

// Sends "code", "job". Gives the handler the parameters themselves, under "param". PlayerLogic::hireStarOver reads
// "ret" (407) and "p" (the post entry: "job", "id").
class StarHireTran : public RequestTo<StarHireTran> {
public:
    explicit StarHireTran(engine::Dictionary* params) : RequestTo("hireStar", params, params, "param") {}
};

// Request "starCardResolve": breaks a star card into rewards.
#pragma once

#include "net/Request.h"

// Sends "code". StarCardLogic::resolveOver reads "ret" and "p" (a reward dictionary); it also gets the code, read
// back from the parameters.
class StarCardResolveTran : public RequestTo<StarCardResolveTran> {
public:
    explicit StarCardResolveTran(engine::Dictionary* params) : RequestTo("starCardResolve", params) {}
};

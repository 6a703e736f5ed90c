// Request "takeUseCash": claims the reward of one spending level.
#pragma once

#include "net/Request.h"

// Sends "num" (the number as decimal text). Gives the handler the same number. EventLogic::takeUseCashOver reads
// "ret" (154) and "p" (the reward).
class TakeUseCashTran : public RequestWith<TakeUseCashTran, int> {
public:
    TakeUseCashTran(engine::Dictionary* params, int num) : RequestWith("takeUseCash", params, num) {}
};

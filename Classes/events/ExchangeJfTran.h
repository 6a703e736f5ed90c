// Request "exchangeJf": exchanges activity points for a reward.
#pragma once

#include "net/Request.h"

// Sends "num" (the number as decimal text). Gives the handler the same number. EventLogic::exchangejfOver reads
// "ret" (154) and "p" (the reward).
class ExchangeJfTran : public RequestWith<ExchangeJfTran, int> {
public:
    ExchangeJfTran(engine::Dictionary* params, int num) : RequestWith("exchangeJf", params, num) {}
};

// Request "vipTake": claims the pack of one VIP level.
#pragma once

#include "net/Request.h"

// Sends "num" (the number as decimal text). Gives the handler the same number. EventLogic::vipTakeOver reads
// "ret" (154) and "p" (the reward).
class VipTakeTran : public RequestWith<VipTakeTran, int> {
public:
    VipTakeTran(engine::Dictionary* params, int num) : RequestWith("vipTake", params, num) {}
};

// Request "vipTake": claims the gift pack of a VIP level.
#pragma once

#include "net/Request.h"

// Sends "num" (the VIP level: 3, 5, 7 or 10). EventLogic::vipTakeOver reads "ret" (154) and "p" (the pack's
// reward); it also gets the level.
class VipTakeTran : public RequestWith<VipTakeTran, int> {
public:
    VipTakeTran(engine::Dictionary* params, int level) : RequestWith("vipTake", params, level) {}
};

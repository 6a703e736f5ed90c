// Request "fillCheck": fills in one missed day of the month, paid in coins or gold.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). ActivityLogic::fillCheckCallBack reads "ret" (421, 422) and "p"
// (the filled day).
class FillCheckTran : public RequestTo<FillCheckTran> {
public:
    FillCheckTran() : RequestTo("fillCheck") {}
};

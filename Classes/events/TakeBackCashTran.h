// Request "takeBackCash": takes today's part of the cash-back.
#pragma once

#include "net/Request.h"

// Sends "num" ("0": the claim names no amount). EventLogic::takeBackCashOver reads "ret" (154, 158) and
// "p" (the amount still to be paid out).
class TakeBackCashTran : public RequestTo<TakeBackCashTran> {
public:
    explicit TakeBackCashTran(engine::Dictionary* params) : RequestTo("takeBackCash", params) {}
};

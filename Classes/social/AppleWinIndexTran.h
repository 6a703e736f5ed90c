// Request "appleWinIndex": spins the bonus machine.
#pragma once

#include "net/Request.h"

// Sends "t" (the spin's kind). SocialLogic::getAppleIndexOver reads "ret" and "p" (the won entry's position
// in the machine's list, from 1); it also gets the kind.
class AppleWinIndexTran : public RequestWith<AppleWinIndexTran, int> {
public:
    AppleWinIndexTran(engine::Dictionary* params, int kind) : RequestWith("appleWinIndex", params, kind) {}
};

// Request "buyCash": buys gold.
#pragma once

#include "net/Request.h"

// Sends "num". PlayerLogic::buyCashOK reads nothing.
class BuyCashTran : public RequestTo<BuyCashTran> {
public:
    explicit BuyCashTran(engine::Dictionary* params) : RequestTo("buyCash", params) {}
};

// Request "buyCash": buys gold.
#pragma once

#include "net/Request.h"

// Sends "num". PlayerLogic::buyCashOK reads nothing.
class BuyCashTran : public Request {
public:
    explicit BuyCashTran(engine::Dictionary* params) : Request("buyCash", params) {}
    void handle(engine::Dictionary* reply) override;
};

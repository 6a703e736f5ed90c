// Request "tips": the heartbeat's poll for text tips.
#pragma once

#include "net/Request.h"

// Sends "ids" (every tip id shown since start, each after a comma). PingLogic::updateTipsOver reads "ret" and "p"
// (tips with "id" and "msg").
class TipsTran : public Request {
public:
    explicit TipsTran(engine::Ref* params) : Request("tips", params) {}
    void handle(engine::Dictionary* reply) override;
};

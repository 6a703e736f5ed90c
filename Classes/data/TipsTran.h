// Request "tips": the heartbeat's poll for text tips.
#pragma once

#include "net/Request.h"

// Sends "ids" (every tip id shown since start, each after a comma). PingLogic::updateTipsOver reads "ret" and "p"
// (tips with "id" and "msg").
class TipsTran : public RequestTo<TipsTran> {
public:
    explicit TipsTran(engine::Ref* params) : RequestTo("tips", params) {}
};

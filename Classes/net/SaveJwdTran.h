// Request "saveJWD": the heartbeat's position report.
#pragma once

#include "net/Request.h"

// Sends "longitude", "latitude" (each "%f"). The reply is dropped.
class SaveJwdTran : public Request {
public:
    explicit SaveJwdTran(engine::Dictionary* params) : Request("saveJWD", params) {}
    void handle(engine::Dictionary* /*reply*/) override {}
};

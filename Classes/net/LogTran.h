// Request "log": a one-way report of a client event to the game server.
#pragma once

#include "net/Request.h"

// Sends the caller's parameters as they are. The reply is not read.
class LogTran : public Request {
public:
    explicit LogTran(engine::Dictionary* params) : Request("log", params) {}
    void handle(engine::Dictionary*) override {}
};

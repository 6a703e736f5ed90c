// Request "log": a one-way report of a client event.
#pragma once

#include "net/Request.h"

// Sends the fields it is given (the social logic's event report: "type", "version", "name", "device",
// "system", "platform"). The reply is not read.
class LogTran : public Request {
public:
    explicit LogTran(engine::Dictionary* params) : Request("log", params) {}
    void handle(engine::Dictionary*) override {}
};

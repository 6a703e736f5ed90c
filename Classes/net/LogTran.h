// Request "log": a one-way report of a client event to the game server.
#pragma once

#include <string>

#include "net/Request.h"

// Sends the caller's parameters as they are. The reply is not read.
class LogTran : public Request {
public:
    explicit LogTran(engine::Dictionary* params) : Request("log", params) {}
    void handle(engine::Dictionary*) override {}

    // The version roads' report of a resource version: its type ("install", "download"), the version and
    // the device fields.
    static engine::Dictionary* versionReport(const char* type, const std::string& version);
    // The "install" report, sent once per installation: the settings flag "install" remembers it.
    static void reportInstallOnce(const std::string& version);
};

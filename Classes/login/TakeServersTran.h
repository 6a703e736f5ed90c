// Request "takeServerList.mb": the gate's list of game servers.
#pragma once

#include "net/Request.h"

// Sends "channel" to the gate's address followed by "takeServerList.mb", with an empty request name; tagged
// "takeServerList.mb". GateLogic::takeServersOver reads "ret" and "p" (elements "id", "name", "serverHost").
class TakeServersTran : public Request {
public:
    static constexpr const char* kEndpoint = "takeServerList.mb";

    explicit TakeServersTran(engine::Dictionary* params) : Request("", params) {}
    void handle(engine::Dictionary* reply) override;

protected:
    std::string url() const override;
    std::string tag() const override { return kEndpoint; }
};

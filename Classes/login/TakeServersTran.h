// Request "takeServerList.mb": the gate's list of game servers.
#pragma once

#include "net/Request.h"

// Sends "channel" to the gate's address followed by "takeServerList.mb", with an empty request name; tagged
// "takeServerList.mb". GateLogic::takeServersOver reads "ret" and "p" (elements "id", "name", "serverHost").
class TakeServersTran : public RequestTo<TakeServersTran> {
public:
    static constexpr const char* kEndpoint = "takeServerList.mb";

    explicit TakeServersTran(engine::Dictionary* params) : RequestTo("", params) {}

protected:
    std::string url() const override;
    std::string tag() const override { return kEndpoint; }
};

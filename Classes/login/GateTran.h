// Request "check_version.mb": the gate's version check, which says how a starting client goes on.
#pragma once

#include "net/Request.h"

// Sends "channel", "verCode", "verRes", "serverID" to the gate's address followed by "check_version.mb", with an
// empty request name; tagged "check_version.mb". GateLogic::takeGateInfoOver reads "ret", "state", "res",
// "curRes", "curCode", "note", "serverID", "serverName", "serverUrl", "uploadUrl", "assetUrl", "updateUrl" and
// "downPhotoUrl".
class GateTran : public RequestTo<GateTran> {
public:
    static constexpr const char* kEndpoint = "check_version.mb";

    explicit GateTran(engine::Dictionary* params) : RequestTo("", params) {}

protected:
    std::string url() const override;
    std::string tag() const override { return kEndpoint; }
};

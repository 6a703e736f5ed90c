// Request "version": the resource version from the configuration address (nothing sends it).
#pragma once

#include <string>

#include "net/Request.h"

// Sends "v" ("v") to the configuration address followed by "version.json". ConfigLogic::versionOver reads "ret"
// and "v": the version becomes the hub's resourceVersion and the configuration download follows.
class VersionTran : public RequestTo<VersionTran> {
public:
    VersionTran();

protected:
    std::string url() const override;
};

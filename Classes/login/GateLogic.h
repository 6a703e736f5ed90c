// The gate singleton: the version check that says whether to log in, update resources or install a package.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Dictionary;
}

class GateLogic : public engine::Ref, public Singleton<GateLogic> {
public:
    // The one instance of the run, built on first call (not autoreleased).
    static GateLogic* create();

    // Sends the gate request "check_version.mb" with the channel, the code version, the stored
    // resource version and the stored server id.
    void takeGateInfo();
    // The gate reply: fills the hub's server address, name, id and upload address and, for a state
    // other than 0 (stop), 1 (resource update) and 2 (package update), opens the login window and reads
    // the configuration.
    void takeGateInfoOver(const engine::Dictionary* reply);

private:
    friend class Singleton<GateLogic>;
    GateLogic() = default;
    ~GateLogic() override = default;
};

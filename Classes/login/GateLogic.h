// The gate singleton: the version check that says whether to log in, update resources or install a package.
#pragma once

#include "engine/Ref.h"

namespace engine {
class Dictionary;
}

class GateLogic : public engine::Ref {
public:
    // The one instance of the run, built on first call (not autoreleased).
    static GateLogic* create();

    // Sends the gate request "check_version.mb" with the channel, the code version, the stored
    // resource version and the stored server id.
    void takeGateInfo();
    // The gate reply: fills the hub's addresses and, for a state other than 0, 1 and 2, opens the
    // login window and reads the configuration.
    void takeGateInfoOver(const engine::Dictionary* reply);

private:
    GateLogic() = default;
    ~GateLogic() override = default;
};

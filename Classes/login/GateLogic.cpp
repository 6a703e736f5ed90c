// The gate singleton's request and the decision on its reply.
#include "login/GateLogic.h"

namespace {
GateLogic* g_instance = nullptr;
}  // namespace

GateLogic* GateLogic::create() {
    if (!g_instance) g_instance = new GateLogic();
    return g_instance;
}

void GateLogic::takeGateInfo() {
    // Waits for the request layer: "check_version.mb" with "channel", "verCode", "verRes" and "serverID".
}

void GateLogic::takeGateInfoOver(const engine::Dictionary*) {
    // Waits for Global::toLogin and ConfigLogic::readAllConfig, the go-on branch of the reply.
}

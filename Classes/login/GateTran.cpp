// The gate reply's hand-over to the gate logic, and the gate's address.
#include "login/GateTran.h"

#include "login/GateLogic.h"
#include "net/RequestSession.h"

std::string GateTran::url() const { return RequestSession::current().gateUrl + kEndpoint; }

void GateTran::handle(engine::Dictionary* reply) { GateLogic::create()->takeGateInfoOver(reply); }

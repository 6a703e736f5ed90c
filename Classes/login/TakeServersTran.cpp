// The server list's hand-over to the gate logic, and the gate's address.
#include "login/TakeServersTran.h"

#include "login/GateLogic.h"
#include "net/RequestSession.h"

std::string TakeServersTran::url() const { return RequestSession::current().gateUrl + kEndpoint; }

void TakeServersTran::handle(engine::Dictionary* reply) { GateLogic::create()->takeServersOver(reply); }

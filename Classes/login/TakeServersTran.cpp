// The server list's address on the gate.
#include "login/TakeServersTran.h"

#include "net/RequestSession.h"

std::string TakeServersTran::url() const { return RequestSession::current().gateUrl + kEndpoint; }

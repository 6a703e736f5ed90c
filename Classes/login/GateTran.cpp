// The gate's address.
#include "login/GateTran.h"

#include "net/RequestSession.h"

// Nothing is put between the two, so gateUrl must already end in any separator.
std::string GateTran::url() const { return RequestSession::current().gateUrl + kEndpoint; }

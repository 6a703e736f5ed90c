// The one request session of the run.
#include "net/RequestSession.h"

RequestSession& RequestSession::current() {
    static RequestSession session;
    return session;
}

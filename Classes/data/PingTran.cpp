// The "ping" request's parameters with the heartbeat's mark.
#include "data/PingTran.h"

#include "engine/core/String.h"

namespace {
engine::Dictionary* withPingMark(engine::Dictionary* params) {
    if (!params) params = engine::Dictionary::create();
    params->setObject(engine::String::create("ping"), "ping");
    return params;
}
}  // namespace

PingTran::PingTran(engine::Dictionary* params) : RequestTo("ping", withPingMark(params)) {}

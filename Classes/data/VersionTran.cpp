// The "version" request's parameters and address, and its reply's hand-over to the configuration logic.
#include "data/VersionTran.h"

#include "data/ConfigLogic.h"
#include "engine/core/String.h"
#include "net/RequestSession.h"

namespace {
engine::Dictionary* versionParams() {
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create("v"), "v");
    return params;
}
}  // namespace

VersionTran::VersionTran() : Request("version", versionParams()) {}

std::string VersionTran::url() const { return RequestSession::current().configUrl + "version.json"; }

void VersionTran::handle(engine::Dictionary* reply) { ConfigLogic::create()->versionOver(reply); }

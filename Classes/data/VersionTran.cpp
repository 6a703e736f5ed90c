// The "version" request's parameters and address.
#include "data/VersionTran.h"

#include "engine/core/String.h"
#include "net/RequestSession.h"

namespace {
// Builds the request's single parameter for the constructor, while url points the request at a
// file under the session's configuration address.
engine::Dictionary* versionParams() {
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create("v"), "v");
    return params;
}
}  // namespace

VersionTran::VersionTran() : RequestTo("version", versionParams()) {}

// No separator is added, so configUrl has to end with its own slash.
std::string VersionTran::url() const { return RequestSession::current().configUrl + "version.json"; }

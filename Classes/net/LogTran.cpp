// The version roads' client reports, shared by the older and the newer version check.
#include "net/LogTran.h"

#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/io/UserDefault.h"
#include "net/RequestSession.h"
#include "net/Transaction.h"

// Builds the parameters of a version report from the current RequestSession and sends the
// "install" report through Transaction, using a stored flag to send it a single time.
engine::Dictionary* LogTran::versionReport(const char* type, const std::string& version) {
    const RequestSession& session = RequestSession::current();
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(type), "type");
    params->setObject(engine::String::create(version), "version");
    params->setObject(engine::String::create("android"), "device");
    params->setObject(engine::String::create(std::to_string(session.systemVersion)), "system");
    params->setObject(engine::String::create(std::to_string(session.channelId)), "platform");
    return params;
}

void LogTran::reportInstallOnce(const std::string& version) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // A missing flag reads as false, so a fresh installation goes on to send.
    if (store->getBoolForKey("install", false)) return;
    Transaction::send<LogTran>(versionReport("install", version));
    // Set without waiting for a result, so a lost report is not repeated; the flush writes the
    // flag out at once.
    store->setBoolForKey("install", true);
    store->flush();
}

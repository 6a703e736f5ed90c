// Deployment settings of the shell with their built-in values.
#include "shell/hub/ShellSettings.h"

#include "engine/io/UserDefault.h"

namespace {

constexpr const char* kDefaultHost = "127.0.0.1";
constexpr int kGatePort = 9393;
constexpr int kVersionPort = 9905;
constexpr int kVersionServerId = 1;
constexpr int kClientCodeVersion = 10;

struct Values {
    std::string testAccount;
    std::string serverHost = kDefaultHost;
    std::string gateUrl;
    std::string versionCheckUrl;
};

// Built on the first call, so a setting can be read or set even while other files' statics are
// being initialised. Setters write through the returned reference.
Values& values() {
    static Values v;
    return v;
}

}  // namespace

std::string ShellSettings::testAccount() {
    // An empty text means nothing was set, so setting "" brings the stored "devAccount" back into
    // use.
    if (!values().testAccount.empty()) return values().testAccount;
    return engine::UserDefault::getInstance()->getStringForKey("devAccount", "");
}
void ShellSettings::setTestAccount(std::string code) { values().testAccount = std::move(code); }

// Refers to the live value: a later setServerHost or reset shows through it.
const std::string& ShellSettings::serverHost() { return values().serverHost; }
void ShellSettings::setServerHost(std::string host) { values().serverHost = std::move(host); }

void ShellSettings::setGateUrl(std::string url) { values().gateUrl = std::move(url); }

void ShellSettings::setVersionCheckUrl(std::string url) { values().versionCheckUrl = std::move(url); }

std::string ShellSettings::gateUrl() {
    // A full address wins over the host, so setServerHost changes nothing here while one is set.
    if (!values().gateUrl.empty()) return values().gateUrl;
    return "http://" + serverHost() + ":" + std::to_string(kGatePort) + "/gate/";
}

std::string ShellSettings::versionCheckUrl() {
    if (!values().versionCheckUrl.empty()) return values().versionCheckUrl;
    return "http://" + serverHost() + ":" + std::to_string(kVersionPort) +
           "/check_version?server_id=" + std::to_string(kVersionServerId) +
           "&client_code_ver=" + std::to_string(kClientCodeVersion);
}

// Assigns over the same object and leaves the stored "devAccount" alone.
void ShellSettings::reset() { values() = Values(); }

// Deployment settings of the shell: server host and the development account, read in one place.
#pragma once

#include <string>

// The values live in the process until the settings store takes them over; each reader is the one
// place to switch when it does. Set them before the hub is built: the hub copies them once.
class ShellSettings {
public:
    // Account code used as both account name and password by development builds: the stored setting
    // "devAccount", empty by default, so a build that nobody configured starts with no account.
    static std::string testAccount();
    static void setTestAccount(std::string code);

    // Host part of the gate and version server addresses.
    static const std::string& serverHost();
    static void setServerHost(std::string host);

    // "http://<host>:9393/gate/" unless another address was set (the desktop host's bundled server).
    static std::string gateUrl();
    static void setGateUrl(std::string url);
    // "http://<host>:9905/check_version?server_id=1&client_code_ver=10" unless another address was set.
    static std::string versionCheckUrl();
    static void setVersionCheckUrl(std::string url);

    // Back to the built-in values (tests).
    static void reset();
};

// Where game requests and uploads go and the session they carry: the one place the request layer reads them.
#pragma once

#include <string>

// The hub's fields of the same names (gateUrl, gameServerUrl, uploadUrl, configUrl, sessionText, loginValue) are
// references to the one instance, so the gate, the version file and the login reply fill it through the
// hub and the request layer reads it without knowing the hub. A new hub starts it empty.
struct RequestSession {
    std::string gateUrl;        // the gate requests, ending "/gate/"
    std::string gameServerUrl;  // every game request
    std::string uploadUrl;      // picture uploads
    std::string configUrl;      // configuration files and "version.json", ending "/"
    std::string sessionText;    // sent as "s"; empty until login
    int loginValue = 0;         // sent as "lt" when positive

    // The instance of the run.
    static RequestSession& current();
};

// Where game requests and uploads go and the session they carry: the one place the request layer reads them.
#pragma once

#include <string>

// The hub's fields of the same names (gateUrl, gameServerUrl, uploadUrl, configUrl, sessionText, loginValue,
// channelId, systemVersion, writablePath) are references to the one instance, so the gate, the version file
// and the login reply fill it through the hub and the request layer reads it without knowing the hub. A new
// hub starts it empty.
struct RequestSession {
    std::string gateUrl;        // the gate requests, ending "/gate/"
    std::string gameServerUrl;  // every game request
    std::string uploadUrl;      // picture uploads
    std::string configUrl;      // configuration files and "version.json", ending "/"
    std::string sessionText;    // sent as "s"; empty until login
    int loginValue = 0;         // sent as "lt" when positive
    int channelId = 2;          // the channel the game runs as
    int systemVersion = -1;     // the platform's SDK version, once reported
    std::string writablePath;   // the game's own folder, where uploads are read from

    // The instance of the run.
    static RequestSession& current();
};

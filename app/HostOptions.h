// Command-line options of the desktop host.
#pragma once

#include <optional>
#include <string>

struct HostOptions {
    int width = 1280;  // surface size handed to the game, in pixels
    int height = 720;
    double seconds = -1;    // stop after this much director time; negative: run until the game ends
    bool fast = false;      // step as fast as possible (holding for the network) instead of 60 frames a second
    std::string serverUrl;  // a real game server; empty: start the bundled test server
    bool traceNotifications = false;
    double backgroundAt = -1;      // host time at which the application goes to the background; negative: never
    double foregroundAt = -1;      // host time at which it comes back; negative: never
    std::string scriptPath;        // scripted input (app/returning-player.script is the default one); empty: none
    int channel = 2;               // the channel id the game runs as
    bool newAccount = false;       // the bundled server's first login reply is a new account's ("setted" 0)
    std::string stopAfterRequest;  // stop once the bundled server has seen a game request of this name
    bool exitAfterScript = false;  // stop (status 0) once the script has played its last step and it took effect
    std::string dataDir;           // the writable folder; empty: the engine's default (~/.lumivane)
    bool fresh = false;            // empty the writable folder before the start (only the host's own): a first install
    bool help = false;
};

// Parses argv; on a bad option returns nothing and fills error with a message for the user.
std::optional<HostOptions> parseHostOptions(int argc, char** argv, std::string& error);

const char* hostUsage();

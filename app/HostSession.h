// One run of the desktop host around the library: Java-side stand-in, bundled game server, scripted input and trace.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "HostOptions.h"
#include "HostScript.h"
#include "JavaSide.h"

class GameServer;

// Main thread only. The host's loop and the tests drive it the same way: start(), then step() or
// stepFast() frame by frame, then destruction, which hands the engine back torn down.
class HostSession {
public:
    // The longest the fast clock holds for the network in one frame, in real seconds; past it the frame
    // runs anyway, so a stalled transfer slows a fast run down but never stops it.
    static constexpr double kNetworkHoldSeconds = 2.0;

    // resourceRoot: the folder handed to FileUtils (the shipped Resources/). Without a server URL in the
    // options the bundled test game server is made here and started by start().
    HostSession(HostOptions options, std::string resourceRoot);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // The bundled server, or null when the options name a real one. A test scripts it before start().
    GameServer* server() const { return m_server.get(); }

    // Reads the script, starts the bundled server, puts the trace on the engine's log, the notifications
    // (when asked), the HTTP deliveries and the platform channel, and calls the surface-created entry.
    // False, with a message for the user, when the script cannot be read or the server does not start.
    bool start(std::string& error);

    // One frame of dt seconds of host time: the Java side's due answers, the script's due steps, the
    // director's step, then the trace of the requests, the scene, its windows and the club's item layer.
    void step(double dt);
    // One frame of fast time: while a transfer or a download worker is under way the clock holds
    // (frames of 0 s, waiting on the network, at most kNetworkHoldSeconds), so no timer outruns the
    // network; then one frame of the director's interval. Returns the seconds the clock moved.
    double stepFast();
    // A request not yet delivered, a configuration download, or a download or unpack worker running.
    static bool networkBusy();

    double hostTime() const { return m_hostTime; }
    double frameInterval() const;
    // The application goes to the background or comes back (the delegate's hooks), with a trace line.
    void enterBackground();
    void enterForeground();
    // The bundled server has seen the game request the options stop after.
    bool stopRequestSeen() const { return m_sawStopRequest; }
    // The trace's last line: why the run stopped and how far it went.
    void traceStop(const std::string& why);

    JavaSide& java() { return *m_java; }
    HostScript* script() { return m_script ? &*m_script : nullptr; }
    const HostOptions& options() const { return m_options; }

private:
    void traceRequests();
    void traceScene();
    void traceClub();

    HostOptions m_options;
    std::string m_resourceRoot;
    std::unique_ptr<GameServer> m_server;
    std::unique_ptr<JavaSide> m_java;
    std::optional<HostScript> m_script;
    bool m_started = false;
    double m_hostTime = 0;

    const void* m_lastScene = nullptr;
    std::set<const void*> m_shownWindows;
    const void* m_frameContent = nullptr;  // what the shared frame showed when last named
    std::size_t m_seenRequests = 0;
    bool m_sawStopRequest = false;
    // The item layer last traced and what it held: furniture count, then figures by class.
    const void* m_lastItemLayer = nullptr;
    std::string m_lastClubLine;
};

// One run of the desktop host around the library: Java-side stand-in, bundled game server, scripted input and trace.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HostOptions.h"
#include "HostScript.h"
#include "platform/JavaSide.h"

class GameServer;
class HostDataFolder;
class PartyServer;

namespace engine {
class Node;
}

// A window or layout root joining or leaving the stage, as the trace names it.
struct HostWindowEvent {
    bool opened = true;
    std::string name;       // its class
    std::string layout;     // the layout file it was read from; empty when made in code
    std::string container;  // the class of the window, or the scene, it sits in
    std::string text;       // a message box's text
};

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

    // Reads the script, points the engine at the writable folder (locked, and emptied first when asked and
    // the folder is the host's own: HostDataFolder), starts the
    // bundled servers, puts the trace on the engine's log, the notifications (when asked), the HTTP
    // deliveries, the stage and the platform channel, and calls the surface-created entry. False, with a
    // message for the user, when the script cannot be read, the folder cannot be used or a server does not start.
    bool start(std::string& error);

    // One frame of dt seconds of host time: the Java side's due answers, the script's due steps, the
    // director's step, then the trace of the requests, the scene, its windows and the club's item layer.
    void step(double dt);
    // One frame of fast time: while a transfer or a download worker is under way the clock holds
    // (frames of 0 s, waiting on the network, at most kNetworkHoldSeconds), so no timer outruns the
    // network; then one frame of the director's interval. Returns the seconds the clock moved.
    double stepFast();
    // A request not yet delivered, a configuration download, or a download or unpack worker running.
    bool networkBusy() const;

    double hostTime() const { return m_hostTime; }
    double frameInterval() const;
    // The application goes to the background or comes back (the delegate's hooks), with a trace line.
    void enterBackground();
    void enterForeground();
    // The bundled server has seen the game request the options stop after.
    bool stopRequestSeen() const { return m_sawStopRequest; }
    // How the run ends: the status the loop chose for why it stopped, made 1 when the run was cut short
    // (the time ran out, or a signal came) while the script still had steps, or when the trace had a line
    // of kind "error". Writes the trace's last line: why, how far it went, the status and what failed.
    int stop(const std::string& why, int status, bool cutShort);
    // Set once the run should end on its script's account: 1 when a step gave up; 0 when the script has
    // finished, the options ask to stop then, and its last step's effect has happened: nothing under way
    // (a request, a download, a platform answer, a scene change) for kSettleSeconds of host time, or
    // kSettleLimit after the last step at most. why tells the reason.
    std::optional<int> scriptExitStatus(std::string& why) const;
    static constexpr double kSettleSeconds = 2.0;
    static constexpr double kSettleLimit = 60.0;

    // The windows' comings and goings, oldest first, the newest engine::kRecentRecordLimit kept.
    const std::vector<HostWindowEvent>& windowRecord() const { return m_windows; }
    // The trace's name of a scene: its class, or for a plain engine scene the class of the layer it carries.
    static std::string sceneName(const engine::Node* scene);

    platform::JavaSide& java() { return *m_java; }
    HostScript* script() { return m_script ? &*m_script : nullptr; }
    const HostOptions& options() const { return m_options; }

private:
    void traceRequests();
    // Something the last step set going is still under way (see scriptExitStatus).
    bool effectUnderWay() const;
    void onStage(engine::Node* node, bool entered);
    void traceWindow(HostWindowEvent event);
    // Boxes that opened before their text was set, traced once it is (by the frame's end at the latest).
    void traceOpenedBoxes(const engine::Node* only = nullptr);
    void traceClub();
    void traceRoom();

    HostOptions m_options;
    std::string m_resourceRoot;
    // First, so the folder's lock is given up last, once the engine has written its files.
    std::unique_ptr<HostDataFolder> m_dataFolder;
    std::unique_ptr<GameServer> m_server;
    std::unique_ptr<PartyServer> m_partyServer;
    std::unique_ptr<platform::JavaSide> m_java;
    std::optional<HostScript> m_script;
    bool m_started = false;
    double m_hostTime = 0;

    std::vector<HostWindowEvent> m_windows;
    // The scenes on stage by the name they entered with: a scene's layers may be gone when it leaves.
    std::map<const engine::Node*, std::string> m_sceneNames;
    std::vector<std::pair<const engine::Node*, HostWindowEvent>> m_openingBoxes;
    std::size_t m_seenRequests = 0;
    bool m_sawStopRequest = false;
    std::size_t m_errorsBefore = 0;  // lines of kind "error" the trace had before this run
    double m_scriptEndedAt = -1;     // host time of the script's last step
    double m_quietSince = -1;        // since when nothing has been under way after it
    // The item layer last traced and what it held: furniture count, then figures by class.
    const void* m_lastItemLayer = nullptr;
    std::string m_lastClubLine;
    const void* m_lastRoomLayer = nullptr;
    std::string m_lastRoomLine;
};

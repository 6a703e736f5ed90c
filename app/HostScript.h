// Scripted input for the desktop host: taps, holds, drags, keys, typing and waits, played as windows show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class JavaSide;
}

namespace engine {
class Node;
}

// One step of a script file, UTF-8, which may start with a byte-order mark and end its lines with CR LF.
// Lines (blank lines and "#" comments are skipped), each optionally led by
// "channel N:" so that it is played only on that channel ("channel !N:" on every other). WINDOW is a
// window's class as the trace names it (e.g. LoginMainWin); WINDOW#K is the Kth shown window of that class,
// counted from 1 in the scene's order (DrinkCell#3), WINDOW alone the first.
//   tap WINDOW HANDLER         when WINDOW is shown, touch the button that calls HANDLER (e.g. on_btn_Login)
//   tap-if WINDOW HANDLER      the same when WINDOW is shown now; skipped otherwise ("not shown" or "disabled")
//   hold WINDOW HANDLER SECONDS  press that button, keep the finger down for SECONDS of host time, lift it
//   tap-tag WINDOW TAG         touch the middle of the node of that tag under WINDOW (a button made in code)
//   tap-cell WINDOW N          touch cell N (from 0) of the first list under WINDOW
//   touch WINDOW               when WINDOW is shown, touch its middle (a notice box that any touch closes)
//   drag WINDOW DX DY          when WINDOW is shown, put a finger on its middle, move it by DX, DY (design
//                              units, y up) in even steps, one a frame, and lift it there (the club's map)
//   type WINDOW BOX TEXT       when the box is there, touch it and type TEXT (BOX: the label it stands over)
//   back                       press the device's back key
//   shake                      shake the device (a few strong accelerometer readings)
//   random N...                the next raw values (0 to 4294967295) the one seeded random source gives
//   wait SECONDS               let host time pass
//   wait-shown WINDOW          until WINDOW is shown
//   wait-closed WINDOW         until no WINDOW is shown
//   platform MESSAGE ANSWER [SECONDS]   the Java side's answer to the next MESSAGE: the channel platform's
//                              ("serviceInit", "serviceLogin", "serviceRegister", "serviceSID",
//                              "serviceLogout") or the picture chooser's ("replace_icon": success writes a
//                              picture under the name asked for): success, failure or cancel, after
//                              SECONDS (default 0.2)
//   platform-session SID [UIN] what "serviceSID" reports from now on: the session id, or it and the user id
//   fault NAME                 the bundled game server plays this fault; every fault step of a script is
//                              set before the start, wherever it stands: "gate-refused" (the first version
//                              check answers HTTP 503), "pack-cut" (the first download of the pack
//                              "drink_icons" stops after 40 bytes), "load-refused" (the first "getPlayer"
//                              answers "ret" 7)
// A step that waits gives up after 60 s of host time. A button step gives up at once on a disabled button,
// and a touch that another node takes names that node and gives up. A step that gives up stops the script
// (the host then stops with status 1).
struct HostScriptStep {
    enum class Kind {
        Tap,
        TapIf,
        Hold,
        TapTag,
        TapCell,
        Touch,
        Drag,
        Type,
        Back,
        Shake,
        Random,
        Wait,
        WaitShown,
        WaitClosed,
        Platform,
        PlatformSession,
        Fault,
    };
    Kind kind = Kind::Wait;
    std::string window;  // the class, without "#K"
    int index = 1;       // K of WINDOW#K: the Kth shown window of the class
    std::string name;    // handler, box, platform message, or fault
    std::string text;
    double seconds = 0;
    int number = 0;        // tag or cell
    float dx = 0, dy = 0;  // a drag's way
    std::vector<std::uint32_t> values;
    int line = 0;
};

class HostScript {
public:
    // A step that waits longer than this gives up and ends the script.
    static constexpr double kStepTimeout = 60.0;

    // Reads and checks the whole file; on a fault returns nothing and fills error ("file:line: ...").
    static std::optional<HostScript> load(const std::string& path, int channel, std::string& error);

    // The Java side the platform steps script (the host's).
    void setJavaSide(platform::JavaSide* java) { m_java = java; }
    // Plays what is due at this host time (main thread, between frames); each played step goes to the trace.
    void play(double now);
    // Every step played, or the script gave up. Once every step is played, the trace says so in one line.
    bool finished() const { return m_next >= m_steps.size(); }
    // The step it is at, as the trace names it ("line 12: wait-shown ViewMain"), for a run cut short.
    std::string position() const;
    // A step gave up (the script then stops).
    bool gaveUp() const { return m_gaveUp; }
    const std::vector<HostScriptStep>& steps() const { return m_steps; }
    // The faults the script's fault steps ask of the bundled server, in the order they stand.
    std::vector<std::string> faults() const;
    // The faults a fault step may name.
    static const std::vector<std::string>& knownFaults();

    // The Kth (from 1) shown node of the running scene whose class is named so, depth first; null when none.
    static engine::Node* shownWindow(const std::string& name, int index = 1);

private:
    // True when the step is done (played, skipped or given up).
    bool tryStep(const HostScriptStep& step, double now);
    bool tapButton(const HostScriptStep& step, engine::Node* window, double now);
    bool giveUp(const HostScriptStep& step, const std::string& why);
    bool drag(const HostScriptStep& step, engine::Node* window);

    std::vector<HostScriptStep> m_steps;
    std::size_t m_next = 0;
    double m_stepStart = -1;
    bool m_gaveUp = false;
    bool m_toldFinished = false;
    // A hold under way: the finger is down until this host time.
    double m_holdUntil = -1;
    float m_holdX = 0, m_holdY = 0;
    // A drag under way: the moves made so far (-1: none), from where the finger went down.
    int m_dragMoves = -1;
    float m_dragX = 0, m_dragY = 0;
    platform::JavaSide* m_java = nullptr;
};

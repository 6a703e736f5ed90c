// Scripted input for the desktop host: taps, typing and waits, played step by step as windows show.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One step of a script file. Lines (blank lines and "#" comments are skipped), each optionally led by
// "channel N:" so that it is played only on that channel ("channel !N:" on every other):
//   tap WINDOW HANDLER         when WINDOW is shown, touch the button that calls HANDLER (e.g. on_btn_Login)
//   tap-if WINDOW HANDLER      the same when WINDOW is shown now; skipped otherwise
//   type WINDOW BOX TEXT       when the box is there, touch it and type TEXT (BOX: the label it stands over)
//   wait SECONDS               let host time pass
//   wait-shown WINDOW          until WINDOW is shown
//   wait-closed WINDOW         until no WINDOW is shown
struct HostScriptStep {
    enum class Kind { Tap, TapIf, Type, Wait, WaitShown, WaitClosed };
    Kind kind = Kind::Wait;
    std::string window;
    std::string name;  // handler or box
    std::string text;
    double seconds = 0;
    int line = 0;
};

class HostScript {
public:
    // A step that waits longer than this gives up and ends the script.
    static constexpr double kStepTimeout = 60.0;

    // Reads and checks the whole file; on a fault returns nothing and fills error ("file:line: ...").
    static std::optional<HostScript> load(const std::string& path, int channel, std::string& error);

    // Plays what is due at this host time (main thread, between frames); each played step goes to the trace.
    void play(double now);
    bool finished() const { return m_next >= m_steps.size(); }
    const std::vector<HostScriptStep>& steps() const { return m_steps; }

private:
    // True when the step is done (played, skipped or given up).
    bool tryStep(const HostScriptStep& step, double now);

    std::vector<HostScriptStep> m_steps;
    std::size_t m_next = 0;
    double m_stepStart = -1;
};

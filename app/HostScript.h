// Scripted input for the desktop host: taps, typing and waits, played step by step as windows show.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class ChannelPlatform;
}

// One step of a script file. Lines (blank lines and "#" comments are skipped), each optionally led by
// "channel N:" so that it is played only on that channel ("channel !N:" on every other):
//   tap WINDOW HANDLER         when WINDOW is shown, touch the button that calls HANDLER (e.g. on_btn_Login)
//   tap-if WINDOW HANDLER      the same when WINDOW is shown now; skipped otherwise
//   touch WINDOW               when WINDOW is shown, touch its middle (a notice box that any touch closes)
//   type WINDOW BOX TEXT       when the box is there, touch it and type TEXT (BOX: the label it stands over)
//   wait SECONDS               let host time pass
//   wait-shown WINDOW          until WINDOW is shown
//   wait-closed WINDOW         until no WINDOW is shown
//   platform MESSAGE ANSWER [SECONDS]   the channel platform's answer to the next MESSAGE ("serviceInit",
//                              "serviceLogin", "serviceRegister", "serviceSID", "serviceLogout"): success,
//                              failure or cancel, after SECONDS (default 0.2)
//   platform-session SID [UIN] what "serviceSID" reports from now on: the session id, or it and the user id
struct HostScriptStep {
    enum class Kind { Tap, TapIf, Touch, Type, Wait, WaitShown, WaitClosed, Platform, PlatformSession };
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

    // The channel platform the platform steps script (the host's Java side).
    void setChannelPlatform(platform::ChannelPlatform* channel) { m_channel = channel; }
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
    platform::ChannelPlatform* m_channel = nullptr;
};

// What the guides do on screen (their dialog, the overlay, the windows a step drives), as a service the shell fills.
#pragma once

#include <memory>

namespace engine {
class Node;
}

// The guides' logic keeps the steps, the timer and the reports; everything they show or press goes
// through here, so the logic includes no window. Every operation does nothing (or finds nothing) until the
// shell installs the stage at start-up (shell/nav/ShellNavigator). Main thread only.
class GuideStage {
public:
    // Where a sub-step points the overlay and how the overlay ends it.
    struct Target {
        // kBlocker swallows every touch and draws nothing; kSpinner is a blocker with the loading spinner.
        enum Kind { kNone, kPress, kTapAnywhere, kBlocker, kSpinner };
        engine::Node* node = nullptr;
        Kind kind = kNone;
    };

    virtual ~GuideStage() = default;

    // The installed stage, or one that shows nothing.
    static GuideStage& get();
    static void install(std::unique_ptr<GuideStage> stage);

    // ---- the new-player guide ----
    // Opens the dialog when it is not open; shows the page of the sub-step on it.
    virtual void openDialog() {}
    virtual void showPage(int) {}
    // The dialog takes taps (it posts "GUIDE_NEXT") or lets them through; the dialog closes.
    virtual void setDialogTaps(bool) {}
    virtual void closeDialog() {}
    // A new overlay on the running scene, pointed as the target says; the overlay goes.
    virtual void showOverlay(const Target&) {}
    virtual void removeOverlay() {}
    virtual bool overlayShown() const { return false; }
    // Does what the sub-step does on screen (presses, opens windows) and names what comes under the
    // overlay next.
    virtual Target act(int) { return {}; }
    // The guide's hooligan (tag 900 on the club's object layer), followed by the overlay.
    virtual void followHooligan() {}
    // The first party of the party window's join list, pointed at when the overlay is shown.
    virtual void pointAtFirstParty() {}
    // The dark layer of the invasion, on the club scene at z 90, and its opacity.
    virtual void makeDarkLayer() {}
    virtual void setDarkOpacity(int) {}

    // ---- the older guide ----
    // Reads "guidebox.ccbi" into the club scene when there is no box; shows the page of the sub-step.
    virtual void openOlderBox() {}
    virtual void showOlderPage(int) {}
    virtual void setOlderBoxTaps(bool) {}
    virtual void removeOlderBox() {}
    virtual void showOlderOverlay(const Target&) {}
    virtual void removeOlderOverlay() {}
    virtual Target actOlder(int /*step*/, int /*subStep*/) { return {}; }
    // The newer main menu opens its entry n (the steps' open(n)).
    virtual void openMenuEntry(int) {}
    virtual void followOlderHooligan() {}
};

// Scene changes and the shell's start beside each hub, as a service the shell's navigation fills.
#pragma once

#include <memory>
#include <string>

class GateInfo;
class LoginMainWin;

// Logic and records change scenes through here (the hub's toLogin and toGate come here too), so that none
// needs a scene or window header. Every operation does nothing until the shell installs its implementation
// at start-up.
class Navigator {
public:
    virtual ~Navigator() = default;

    // The installed service, or one that goes nowhere.
    static Navigator& get();
    static void install(std::unique_ptr<Navigator> navigator);

    // Run once each new hub is set: the shell's notification routers and shared command observers.
    virtual void hubReady() {}
    // What Global::endSession, Global::toLogin and Global::toGate say.
    virtual void endSession() {}
    virtual LoginMainWin* toLogin(GateInfo*) { return nullptr; }
    virtual void toGate() {}
    // The version-file update scene replaces the running scene: the version file, the packs and the
    // configuration are fetched again.
    virtual void toVersionCheck() {}
    // The running scene is emptied and the loading scene of the club replaces it.
    virtual void toClubLoading() {}
    // The loading scene that leads to the channel's login scene replaces the running scene.
    virtual void toLoginLoading() {}
    // The running scene is emptied and the loading scene of the party room on that party server replaces it.
    virtual void toPartyLoading(const std::string&, int, int) {}
    // The loading scene of the guide's scripted party replaces the running scene.
    virtual void toGuidePartyLoading() {}
    // Role creation: the character creation window over the running scene, or the older role creation
    // scene in place of it.
    virtual void showRoleCreation() {}
    virtual void toRoleCreationScene() {}
};

// What logic, records and bridges tell the windows on screen, as a service the shell's navigation fills.
#pragma once

#include <memory>

namespace engine {
class Array;
class Node;
}  // namespace engine

class Building;
class Garbage;

// Each operation reaches the window the hub has registered for it (the club's item layer, crowd and
// change tracker, the profile and photo windows, the channel login scene) and does nothing while there is
// none, as it does until the shell installs its implementation at start-up. To tell a window something
// new, add an operation here with an empty body and implement it in the shell (shell/nav/ShellScreens).
class Screens {
public:
    virtual ~Screens() = default;

    // The installed service, or one that reaches no window.
    static Screens& get();
    static void install(std::unique_ptr<Screens> screens);

    // ---- the club ----
    // The club scene the hub holds, as the node windows open over the club go on; null without one.
    virtual engine::Node* clubScene() { return nullptr; }
    // The club's item layer is on screen.
    virtual bool clubShown() { return false; }
    // A hooligan joins the club's crowd; false when no crowd took one.
    virtual bool addHoodlum() { return false; }
    // The staff figures are placed again from the staff table; the one at the post leaves.
    virtual void addWorker() {}
    virtual void deleteWorker(int) {}
    // The garbage pieces are laid out again; a refused clearing gives the piece back.
    virtual void addGarbageAgain() {}
    virtual void clearGarbageRefused(int) {}
    // The club scene is on stage (not only made, as while the loading window closes before it).
    virtual bool clubOnStage() { return false; }
    // A member of the own club's main screen by its layout name ("btn_Quest", "lay_GuideArea"); null
    // without the screen or the member.
    virtual engine::Node* mainScreenMember(const char*) { return nullptr; }
    // Going into decoration mode: the garbage and broken-furniture markers are cleared, the staff figures
    // leave and the guests stop, and the main screen is removed.
    virtual void clearClubMarkers() {}
    virtual void stopClubFigures() {}
    virtual void removeMainScreen() {}
    // A guest of the older club view paid for a drink: the older main menu counts and shows the coins.
    virtual void guestPaidDrink(int) {}
    // A dropped piece of garbage joins the club's map.
    virtual void addGarbage(Garbage*) {}
    // The bonus machine window over the running scene.
    virtual void openBonusMachine() {}

    // ---- the decoration change tracker ----
    // The next client key of a new furniture record: -1 down, as the change tracker counts them.
    virtual int takeClientTempId() { return 0; }
    // "getBuilds" brought the club's furniture; "saveBuilds" and "addBuilds" were taken.
    virtual void buildsLoaded(engine::Array*) {}
    virtual void buildsSaved() {}
    virtual void buildsAdded() {}
    // The unsaved changes are dropped, as when the club is read again.
    virtual void forgetChanges() {}
    // A purchase went into storage rather than into the club.
    virtual void storePurchase(Building*) {}

    // ---- pictures the Java side replaced ----
    // The upload of the replaced picture started (true) or ended (false).
    virtual void pictureUploading(bool) {}
    // The Java side's answer for a head picture or an album photo: replaced or not.
    virtual void headPictureAnswered(bool) {}
    virtual void albumPhotoAnswered(bool) {}

    // ---- the channel login ----
    // The platform reported the session id (Dresk), or the session id and user id (Vantiro on channel 5,
    // Palvo on channel 3).
    virtual void channelSessionReported() {}
    virtual void channelSessionAndUserReported(int) {}
};

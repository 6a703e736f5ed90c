// The new-player guide's step machine: thirteen steps of sub-steps, the 0.05 s timer, "guideLog" and the stored step.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

// A sub-step is step x 100 + n. A chosen sub-step is pending until the next tick runs its logic once;
// an advance asked for meanwhile is ignored. Each accepted advance reports the sub-step left ("guideLog");
// each step started is stored ("gid%s"), so the guide resumes at the start of that step. What the steps
// show and press goes through GuideStage. Main thread only.
class NewGuideLogic : public engine::Ref, public Singleton<NewGuideLogic> {
public:
    static constexpr float kTick = 0.05f;
    static constexpr int kOver = 100;    // the stored index once the guide is over
    static constexpr int kFadeStep = 3;  // opacity added per tick while the invasion darkens
    static constexpr int kHooliganTag = 900;
    static constexpr int kSteps = 13;

    // The one instance of the run, built on first call (not autoreleased).
    static NewGuideLogic* create();
    static void installReplies();
    // Observes "GUIDE_NEXT", "GUIDE_SMALL_GAMEOVER" and "GUIDE_CHAIR_PUTOK" and starts the step timer.
    void onInstanceReady();

    // Starts the step at its first sub-step and stores it.
    void setGuideId(int step);
    // The same for the club's furniture read during the guide: the sub-step runs once the club is on
    // stage (the furniture may come while its scene is still being made).
    void resumeInClub(int step);
    void setGuide(bool on, int step, int subStep);
    void setGuide(bool on, int subStep);
    // Off closes the dialog and removes the overlay, storing nothing.
    void setGuide(bool on);
    // The advance request: reports the sub-step left and chooses the next; nothing while one is pending.
    void stepNext();
    // The step timer: the pending sub-step's logic, and the invasion's darkening.
    void updateStep(float dt);
    void stepLogic();
    void guide1Logic();
    void guide2Logic();
    void guide3Logic();
    void guide4Logic();
    void guide5Logic();
    void guide6Logic();
    void guide7Logic();
    void guide8Logic();
    void guide9Logic();
    void guide10Logic();
    void guide11Logic();
    void guide12Logic();
    void guide13Logic();

    void openGuideBox();
    void removeGuiLayer();
    // Stores step 100, clears the per-login flags and replaces the running scene with role creation.
    void closeGuide();
    // The dialog's skip button: the guide ends as closing it does.
    void skipGuide() { closeGuide(); }

    // "GUIDE_SMALL_GAMEOVER" (step 12) and "GUIDE_CHAIR_PUTOK" (an advance), each only while in the guide.
    void defendGameOver();
    void putChairOK();
    // The party join list has its parties: with the overlay shown it points at the first.
    void loadPartyListOk();
    // The timer of sub-step 1102: the overlay follows the walking hooligan.
    void hoodlumUpdate(float dt);

    bool isOn() const { return m_on; }
    bool isPending() const { return m_pending; }
    bool isFading() const { return m_fading; }
    int fadeOpacity() const { return m_fadeOpacity; }
    int getStep() const { return m_step; }
    int getSubStep() const { return m_subStep; }

private:
    friend class Singleton<NewGuideLogic>;
    NewGuideLogic();
    ~NewGuideLogic() override;

    // The page rule: a sub-step up to its step's last page shows its page and sets the guest mode.
    void page();
    // The sub-step's screen action, and the overlay on what it names.
    void act();
    // Advances at once, as a sub-step that ends by itself.
    void advanceNow();

    bool m_on = false;
    bool m_pending = false;
    bool m_fading = false;
    std::uint8_t m_fadeOpacity = 0;
    bool m_followingHooligan = false;
    bool m_waitForClub = false;
    int m_step = 0;
    int m_subStep = 0;
};

// The new-player guide's logic; for now only its close, which leads into role creation.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

// The guide's steps wait for the new-player guide itself; only closing it exists.
class NewGuideLogic : public engine::Ref, public Singleton<NewGuideLogic> {
public:
    // The one instance of the run, built on first call (not autoreleased).
    static NewGuideLogic* create();

    // Stores guide step 100, clears the per-login flags and replaces the running scene with role creation.
    void closeGuide();
    // The overlay, its button and the dialog's start button move the guide on by one sub-step; this waits
    // for the guide's steps.
    void stepNext() {}
    // The dialog's skip button: the guide ends as closing it does.
    void skipGuide() { closeGuide(); }
    // Where a club load resumes the guide. Its steps are not built yet: the step is only kept.
    void setGuideId(int step) { m_resumeStep = step; }
    int resumeStep() const { return m_resumeStep; }

private:
    int m_resumeStep = -1;  // none asked for
};

// The older guide's report of a finished step ("setTutorial").
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

class TutorialLogic : public engine::Ref, public Singleton<TutorialLogic> {
public:
    static constexpr const char* kNextStep = "GUIDE_NEXTSTEP";

    static TutorialLogic* create();
    static void installReplies();

    // Sends "setTutorial" with the step's number.
    void setTutorial(int step);
    // "ret" 0 posts "GUIDE_NEXTSTEP"; any other code is only logged (nobody waits on the report).
    void setTutorialOver(const engine::Dictionary* reply);

private:
    friend class Singleton<TutorialLogic>;
    TutorialLogic() = default;
};

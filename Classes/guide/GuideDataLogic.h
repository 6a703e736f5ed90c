// The start of the new-player guide's data: the friends and the club the guide plays with.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

class GuideDataLogic : public engine::Ref, public Singleton<GuideDataLogic> {
public:
    // The one instance of the run, built on first call (not autoreleased).
    static GuideDataLogic* create();

    // Gives the guide its data: the friends are only the assistants and the guide friend.
    void startGuideData();

    // True while startGuideData runs.
    bool busy = false;

private:
    friend class Singleton<GuideDataLogic>;
    GuideDataLogic() = default;
    ~GuideDataLogic() override = default;
};

// The new-player guide's stage data: a rich demonstration club that belongs to nobody, then the club scene.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

class GuideDataLogic : public engine::Ref, public Singleton<GuideDataLogic> {
public:
    static constexpr int kColumns = 24;
    static constexpr int kRows = 24;
    static constexpr int kSceneLevel = 4;
    static constexpr int kLevel = 60;
    static constexpr int kItemCount = 20;

    // The one instance of the run, built on first call (not autoreleased).
    static GuideDataLogic* create();

    // The hub's own player becomes the guide's (id as given), with the 24 x 24 club, twenty of every
    // on-sale item, no drinks and only the assistants and the guide friend as friends; then the club
    // loads. Nothing while a call runs.
    void startGuideData(int id);

    // True while startGuideData runs.
    bool busy = false;

private:
    friend class Singleton<GuideDataLogic>;
    GuideDataLogic() = default;
    ~GuideDataLogic() override = default;
};

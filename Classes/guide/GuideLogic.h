// The older guided tour: eight steps over the newer windows with its own box; nothing in the game starts it.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Node;
}

// Sub-steps of step 1 are 1 to 12, those of step n above 1 are (n - 1) x 100 + k. Each step's logic shows
// the page of its sub-step up to the step's last page, then acts through GuideStage. The club's furniture
// loading switches it off when the own club shows outside the new-player guide. Main thread only.
class GuideLogic : public engine::Ref, public Singleton<GuideLogic> {
public:
    static constexpr float kTick = 0.05f;
    static constexpr int kSteps = 8;

    static GuideLogic* create();

    // On runs the current sub-step's logic; off removes the box and the overlay.
    void setGuide(bool on);
    void setGuide(bool on, int subStep);
    void setGuide(bool on, int step, int subStep);
    // The next sub-step, the overlay gone first.
    void guideNext(engine::Ref* sender = nullptr);
    void openGuideBox();
    void addGuiLayer(engine::Node* target);
    void removeGuiLayer();
    void close();
    void hoodlumUpdate(float dt);
    void stepLogic();

    bool isOn() const { return m_on; }
    int getStep() const { return m_step; }
    int getSubStep() const { return m_subStep; }

private:
    friend class Singleton<GuideLogic>;
    GuideLogic() = default;
    ~GuideLogic() override;

    void runStep();

    bool m_on = false;
    bool m_followingHooligan = false;
    int m_step = 0;
    int m_subStep = 0;
};

// The tip guide of the own club's main screen: which tip comes at the current step.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Node;
}

// Ten tips ("guide.plist", keys "0" to "9"), each around one target of the main screen's "lay_GuideArea",
// then a last picture, then the pointing arrow on the task button. The step counts tips as they appear; it
// lives with the shared manager, which the jump button lets go. Main thread only.
class GuideManager : public engine::Ref, public Singleton<GuideManager> {
public:
    static constexpr const char* kTextsFile = "guide.plist";
    static constexpr const char* kLayoutFile = "frm_NewPlayerGuide.ccbi";
    static constexpr const char* kClassName = "NewPlayerGuideLayer";
    static constexpr int kTips = 10;   // tips 0 to 9; step 10 is the last picture
    static constexpr int kDone = 101;  // the stored tip-guide state once the tour is over

    // The shared manager, made when there is none.
    static GuideManager* create() { return instance(); }
    // Lets the shared manager go (the next create() makes a fresh one).
    static void releaseShared();

    // Shows what comes at the current step.
    void nextStep();
    // A tip layer over the club scene, with the text, around the target.
    void createGuide(engine::Node* target, const std::string& text);

    int step() const { return m_step; }
    // A tip layer entered the scene.
    void stepShown() { ++m_step; }

    // The arrow on the main screen's task button, standing on the middle of its top edge.
    static void pointAtTaskButton();

private:
    friend class Singleton<GuideManager>;
    GuideManager() = default;

    int m_step = 0;
};

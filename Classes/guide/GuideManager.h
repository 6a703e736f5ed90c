// The tip guide of the own club's main screen: which tip comes at the current step.
#pragma once

class GuideManager {
public:
    GuideManager() = delete;

    // Shows what comes at the current step on the main screen. Waits for the tip guide's steps and
    // their layer (the arrow on the main screen's task button).
    static void nextStep() {}
};

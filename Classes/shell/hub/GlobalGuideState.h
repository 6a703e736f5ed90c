// The hub's guide values: whether the guide runs and what it resumes.
#pragma once

class GlobalGuideState {
public:
    // The hub's part (Global derives from it); main thread only.
    static GlobalGuideState* get();
    bool isInGuide() const { return inGuide; }

    bool inGuide = false;
    bool guideResumePending = false;  // the next own-club read resumes the guide at its stored step
    static bool addFriendHand;        // the guide hand on the add-friend button is shown
};

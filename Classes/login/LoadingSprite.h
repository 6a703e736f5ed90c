// The spinner that list windows show on themselves while their data loads.
#pragma once

#include "engine/scene/Sprite.h"

class LoadingSprite : public engine::Sprite {
public:
    static constexpr const char* kSheet = "loading.plist";
    static constexpr int kFrames = 16;
    static constexpr float kFrameSeconds = 0.05f;

    // Null when the sheet gives no first frame "r1.png".
    static LoadingSprite* create();
    bool init() override;

    // Plays "r1.png" … "r16.png" for ever, 0.05 s a frame; frames that are missing are left out.
    void openLoading();
    // Leaves its parent.
    void stopLoading();
};

// The control button the guide overlay lays over its target: a press on it moves the new-player guide on.
#pragma once

#include "engine/ui/ControlButton.h"

namespace engine {
class Scale9Sprite;
}

class GuideButton : public engine::ControlButton {
public:
    static constexpr const char* kLogText = "guide layer button touch =====";

    static GuideButton* create(engine::Scale9Sprite* background);

    // While armed, the end of a touch it took advances the guide; the control sends no action of its own.
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool armed = true;
};

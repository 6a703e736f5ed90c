// The tap area laid over a figure on the club map (a guest's star, a hooligan).
#pragma once

#include "engine/ui/ControlButton.h"

namespace engine {
class Scale9Sprite;
}

// A nine-patch button that takes its touches before the map and the furniture below it and keeps them,
// so a tap on a star or a hooligan neither pans the map nor reaches the furniture.
class StarButton : public engine::ControlButton {
public:
    static constexpr int kTouchPriority = 2;

    // The button on that background (autoreleased), or null. Callers set its size, tag, position and
    // handler themselves.
    static StarButton* create(engine::Scale9Sprite* background);

    // A single-touch handler at kTouchPriority, swallowing the touches it claims.
    void registerWithTouchDispatcher() override;
};

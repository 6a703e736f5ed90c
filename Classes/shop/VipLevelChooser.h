// What a level button of the newer VIP window asks of the window that holds it.
#pragma once

#include "engine/core/Geometry.h"

class VipLevelChooser {
public:
    virtual ~VipLevelChooser() = default;
    // The level whose privileges are shown, -1 before the first choice.
    virtual int chosenLevel() const = 0;
    // Shows the level's privileges and puts the selection flag at the button's place.
    virtual void chooseLevel(int level, const engine::Point& buttonAt) = 0;
};

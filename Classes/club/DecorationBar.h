// The second-generation decorate-mode bar as its shop, the shop's cells and the depot see it.
#pragma once

#include "club/DecorationBooking.h"
#include "engine/core/Geometry.h"

// Implemented by UIFitmentRootLayer, which the hub keeps as Global::decorationBar while it lives, so that
// the windows it opens book their changes on it without its header.
class DecorationBar : public virtual DecorationBooking {
public:
    // Where the shop was left, and whether the task window opened the bar.
    float listScrollOffset = 0;
    bool scrollListToTop = true;
    bool openedForTask = false;
    engine::Point shopPosition;
};

// The club's crowd controller as the staff figures, their popups and the hooligan game see it.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"

class Neighbor;

// Implemented by the crowd controller (RoleControllLayer), which the item layer holds (ClubFloor's
// getRoleControll). Pick-ups fly on it at kRewardZ.
class ClubCrowd : public engine::Layer {
public:
    // Depths of the reward pick-ups: coins and experience, and items above them.
    static constexpr int kRewardZ = 999999999;
    static constexpr int kItemRewardZ = 1410065407;

    // The employee popup over a staff figure at the point (the controller's space); ignored while one is
    // shown. The point is where the expression bubble will show.
    virtual void addHdBtn(Neighbor* employee, const engine::Point& point, int post) = 0;
    // Hides the employee popup when one is shown.
    virtual void closeHdBtn() = 0;
    // The expression bubble of that timeline (0 to 7) at the popup point for 5 s.
    virtual void playerHdAction(int index) = 0;
    // Adds one hooligan to the club's item layer.
    virtual void addHoodlum() = 0;
};

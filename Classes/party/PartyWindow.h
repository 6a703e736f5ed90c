// What the newer party window offers its contents (the join list and the creation form) in place of its header.
#pragma once

#include "engine/core/Geometry.h"

class PartyWindow {
public:
    virtual ~PartyWindow() = default;
    // Where the join list's tab bar sits, in world space.
    virtual engine::Point menuBarPlace() const = 0;
    // Replaces the content with a new join list, the create tab shown and enabled.
    virtual void showJoinList() = 0;
};

// A static grid of nearby players' cards, six to a row; nothing in the game creates it.
#pragma once

#include "engine/core/Geometry.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class Array;
}

class NeighboringPopleLayer : public BaseWin {
public:
    // One card per Neighbor of the array, in a layer of that size; null when the grid cannot be made.
    static NeighboringPopleLayer* createWith(engine::Array* players, const engine::Size& size);
    // Card i (tag i + 100) in column i mod 6 at x = 1.35 card widths times the column, row i / 6 + 1 at
    // y = height less (card height + 0.05 of the height) times the row.
    bool initWith(engine::Array* players, const engine::Size& size);
};

// One club: land size, scene level, its listed furniture and the coverings in use.
#pragma once

#include "club/Building.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"

class Bar : public engine::Ref {
public:
    Bar();

    int col = 0;         // "col": column count, the tile map's y extent
    int row = 0;         // "row": row count, the tile map's x extent
    int sceneLevel = 0;  // "sceneLevel": 1 to 4
    // Building records of a party room's reply: every listed item but the coverings in use.
    engine::RefPtr<engine::Array> builds;
    engine::RefPtr<Building> floor;  // floor covering in use, or none
    engine::RefPtr<Building> door;   // door in use, or none
    engine::RefPtr<Building> wall;   // wall covering in use, or none
};

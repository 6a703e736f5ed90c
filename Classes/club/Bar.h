// One club: land size, scene level, its listed furniture and the coverings in use.
#pragma once

#include "club/Building.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class Bar : public engine::Ref {
public:
    // The club map ("scene.tmx") is 36 tiles a side: no land, position or footprint lies past it.
    static constexpr int kMaxTiles = 36;
    // Premises levels of the scene table.
    static constexpr int kMaxSceneLevel = 4;
    static constexpr int kGuestsPerTile = 8;

    Bar();

    // "col", "row" and "sceneLevel" of a reply object, each within what the map and the scene table hold;
    // a value past them is refused and the previous club's stands (none: 0), so the club shows at its
    // last good size. A missing one reads 0, as ever.
    void readSize(const engine::Dictionary* from, const Bar* previous);
    // Guests per hour of a land of this size: columns x rows x 8.
    static int guestsOf(int columns, int rows);

    int col = 0;         // "col": column count, the tile map's y extent
    int row = 0;         // "row": row count, the tile map's x extent
    int sceneLevel = 0;  // "sceneLevel": 1 to 4
    // Building records of a party room's reply: every listed item but the coverings in use.
    engine::RefPtr<engine::Array> builds;
    engine::RefPtr<Building> floor;  // floor covering in use, or none
    engine::RefPtr<Building> door;   // door in use, or none
    engine::RefPtr<Building> wall;   // wall covering in use, or none
};

// The club map layer that moves and zooms: premises picture, tile map, door and item layer.
#pragma once

#include "engine/scene/Layer.h"

class MapRootLayer : public engine::Layer {
public:
    MapRootLayer();
    ~MapRootLayer() override;
    static MapRootLayer* create();

    // Sets the hub's tile size and map size in tiles from the club's tile map.
    bool init() override;
    // Shows the wall rims unless the wall shown is "wall18", "wall19" or "wall21" (after each wall change).
    void setWallRimVisible();
    // The tile map grew by one row or column: the rims and the enlarge button follow.
    void onExtensionHouseSuccess();
    // The premises browser gives the change-premises button back when it moves or closes.
    void enableReplaceHouseButton();
};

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
};

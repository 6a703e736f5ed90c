// The club's isometric tile map: one floor and one wall covering trimmed to the club's size.
#pragma once

#include "engine/scene/Node.h"

class GameMap : public engine::Node {
public:
    GameMap();
    ~GameMap() override;
    static GameMap* create();
};

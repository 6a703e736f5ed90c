// Turns one-finger drags and two-finger pinches into movement of the club map.
#pragma once

#include "engine/scene/Layer.h"

class MapControlLayer : public engine::Layer {
public:
    MapControlLayer();
    ~MapControlLayer() override;
    static MapControlLayer* create();
};

// The club's door on the map and its covering.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class Door : public engine::Node {
public:
    Door();
    ~Door() override;
    static Door* create();

    engine::Sprite* sprite = nullptr;  // the door's picture, a child; null without its sheet
    std::string skin = "door1";        // the skin name, the picture being "<skin>.png"
};

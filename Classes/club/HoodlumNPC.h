// A hooligan wandering through the own club; tapping it starts the drive-away game.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class HoodlumNPC : public engine::Node {
public:
    // A hooligan of that layout; fixedStart puts it on tile (0, 1) instead of a random free tile.
    static HoodlumNPC* create(const std::string& layout, bool fixedStart);

    bool init(const std::string& layout, bool fixedStart);
    // The tap: checks stamina, the bodyguard and today's limit, then opens the drive-away game.
    void onClickHoolum(engine::Ref* sender, engine::ControlEvent event);
};

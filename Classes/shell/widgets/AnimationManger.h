// Plays one-shot layout animations on a parent at a point.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

class AnimationManger : public engine::Ref {
public:
    static AnimationManger* create();
    bool init() { return true; }

    // Type 2 plays "xin.ccbi", type 3 "dideng.ccbi", any other type nothing.
    void playAnimation(engine::Node* parent, const engine::Point& point, int type, int count);
    void playAnimation(engine::Node* parent, const engine::Point& point, const std::string& file,
                       const std::string& sequence, int count, const std::string& notificationName);
};

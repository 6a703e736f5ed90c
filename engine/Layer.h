// A window-sized node; touch and key handling are added by the input layer.
#pragma once

#include "engine/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

}  // namespace engine

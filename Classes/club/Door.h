// The club's door on the map and its covering.
#pragma once

#include "engine/Node.h"

class Door : public engine::Node {
public:
    Door();
    ~Door() override;
    static Door* create();
};

// The marker of a damaged furniture item: smoke and, for the owner, a repair button.
#pragma once

#include "engine/scene/Node.h"

class DestroyObject : public engine::Node {
public:
    static DestroyObject* create();

    // Shows the broken-object smoke layout, read with the particle holder's loader.
    void makeAnimation();
};

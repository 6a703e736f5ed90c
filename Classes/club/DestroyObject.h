// The marker of a damaged furniture item: smoke and, for the owner, a repair button.
#pragma once

#include "engine/scene/Node.h"

class DestroyObject : public engine::Node {
public:
    static constexpr const char* kSmokeLayout = "smoke.ccbi";
    static constexpr const char* kSmokeTimeline = "texiao";

    static DestroyObject* create();

    // Adds the broken-object smoke layout, read with the particle holder's loader, and plays its
    // "texiao" timeline; a layout that cannot be read adds nothing.
    void makeAnimation();
};

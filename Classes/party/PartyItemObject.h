// A furniture item of a party room and the guests seated on it.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Node.h"

class PartyItemObject : public engine::Node, public engine::AnimationManagerDelegate {
public:
    static PartyItemObject* create();

    // Seats the party's guests on the item's seat points.
    void checkChairCount();
    // Seats a guest by seat index.
    void loadIndexChairCount(int index);

    void completedAnimationSequenceNamed(const char* name) override;
};

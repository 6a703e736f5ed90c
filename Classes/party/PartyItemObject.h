// A furniture item of a party room and the guests seated on it.
#pragma once

#include "club/Building.h"
#include "engine/core/Ref.h"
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

    // The furniture record the item stands for: its tile, facing and configuration row.
    Building* getItemBuild() const { return m_build.get(); }
    void setItemBuild(Building* build) { m_build = build; }

private:
    engine::RefPtr<Building> m_build;
};

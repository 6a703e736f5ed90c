// The paged list of nearby players' cards: two rows a view, as many cards to a row as its window asks.
#pragma once

#include "engine/core/Geometry.h"
#include "shell/widgets/CFScrollLayer.h"

class NearbyScrollLayer : public CFScrollLayer {
public:
    static NearbyScrollLayer* createWithSizeCount(const engine::Size& size, int perRow);
    bool init(const engine::Size& size, int visibleRows, int itemsPerRow) override;
    // A nearby card ("fujinren.ccbi") for a Neighbor, told the list's scroll rectangle; null for anything else.
    engine::Node* getNode(engine::Ref* item) override;
};

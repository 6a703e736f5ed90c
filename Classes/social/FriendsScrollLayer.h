// The paged list of friend cards of the newer friends window: three rows of two cards to a view.
#pragma once

#include "engine/core/Geometry.h"
#include "shell/widgets/CFScrollLayer.h"

class FriendsScrollLayer : public CFScrollLayer {
public:
    static FriendsScrollLayer* createWithSize(const engine::Size& size);
    bool init(const engine::Size& size, int visibleRows, int itemsPerRow) override;
    // A friend card ("haoyouxinxi.ccbi") for a Neighbor, told the list's visible rectangle; null for
    // anything else.
    engine::Node* getNode(engine::Ref* item) override;
};

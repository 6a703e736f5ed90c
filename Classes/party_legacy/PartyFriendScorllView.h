// The friend list of the older party room's invite window: two rows in view, one card per friend.
#pragma once

#include "shell/widgets/CFScrollLayer.h"

class PartyFriendScorllView : public CFScrollLayer {
public:
    static PartyFriendScorllView* createWithSizeCount(const engine::Size& size, int count);
    engine::Node* getNode(engine::Ref* item) override;
};

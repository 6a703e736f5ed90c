// The friend list of the older party room's invite window.
#include "party_legacy/PartyFriendScorllView.h"

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "party_legacy/PartyFriendNode.h"
#include "shell/hub/GlobalWindows.h"
#include "social/Neighbor.h"

// Makes the invite window's friend list and builds a card for each item it is asked about. A list
// whose init fails is deleted directly, since it has not yet been handed to the autorelease pool.
PartyFriendScorllView* PartyFriendScorllView::createWithSizeCount(const engine::Size& size, int count) {
    auto* list = new PartyFriendScorllView();
    if (!list->init(size, 2, count)) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

// Returns null when the item is not a friend record or the card's layout does not open.
engine::Node* PartyFriendScorllView::getNode(engine::Ref* item) {
    auto* friendRecord = dynamic_cast<Neighbor*>(item);
    if (!friendRecord) return nullptr;
    auto* card = dynamic_cast<PartyFriendNode*>(GlobalWindows::openSubUI(
        PartyFriendNode::kLayoutFile, PartyFriendNode::kClassName, PartyFriendNodeLoader::loader(), nullptr));
    if (!card) return nullptr;
    const engine::Point at = getScrollPosition();
    // The rectangle is taken from the scroll position at this moment, and the card keeps its own
    // copy.
    card->setVRect(engine::Rect(at.x, at.y, getScrollViewSize().width, getScrollViewSize().height));
    card->setNeighbor(friendRecord);
    return card;
}

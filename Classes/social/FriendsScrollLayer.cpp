// The paged list of friend cards.
#include "social/FriendsScrollLayer.h"

#include "engine/core/Ref.h"
#include "shell/hub/GlobalWindows.h"
#include "social/MyFriendsCardCCBLayer.h"
#include "social/Neighbor.h"

// Creates the friend list with three visible rows of two cards and supplies the card for each
// entry. getNode turns a Neighbor into a card read from its layout, and gives null for another
// kind of object or when the layout yields no such card.
FriendsScrollLayer* FriendsScrollLayer::createWithSize(const engine::Size& size) {
    auto* list = new FriendsScrollLayer();
    if (!list->init(size, 3, 2)) {
        // A failed list is deleted directly, since autorelease() has not been called on it yet.
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool FriendsScrollLayer::init(const engine::Size& size, int visibleRows, int itemsPerRow) {
    return CFScrollLayer::init(size, visibleRows, itemsPerRow);
}

engine::Node* FriendsScrollLayer::getNode(engine::Ref* item) {
    auto* player = dynamic_cast<Neighbor*>(item);
    if (!player) return nullptr;
    auto* card = dynamic_cast<MyFriendsCardCCBLayer*>(
        GlobalWindows::openSubUI(MyFriendsCardCCBLayer::kLayoutFile, MyFriendsCardCCBLayer::kClassName,
                                 MyFriendsCardCCBLayerLoader::loader(), nullptr));
    if (!card) return nullptr;
    const engine::Point origin = getScrollPosition();
    const engine::Size size = getScrollViewSize();
    // The rectangle is taken from the scroll position and view size at the moment the card is
    // built.
    card->setVRect(engine::Rect(origin.x, origin.y, size.width, size.height));
    card->setNeighor(player);
    return card;
}

// The paged list of nearby players' cards.
#include "social/NearbyScrollLayer.h"

#include "engine/core/Ref.h"
#include "shell/hub/GlobalWindows.h"
#include "social/Neighbor.h"
#include "social/NeighboringPopleCCBLayer.h"

// Supplies nearby players' cards to the paged scroll list it derives from. The factory fixes two
// visible rows and passes on the caller's number of cards per row; getNode then turns one data
// item into a filled card.
NearbyScrollLayer* NearbyScrollLayer::createWithSizeCount(const engine::Size& size, int perRow) {
    auto* list = new NearbyScrollLayer();
    if (!list->init(size, 2, perRow)) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool NearbyScrollLayer::init(const engine::Size& size, int visibleRows, int itemsPerRow) {
    return CFScrollLayer::init(size, visibleRows, itemsPerRow);
}

engine::Node* NearbyScrollLayer::getNode(engine::Ref* item) {
    auto* player = dynamic_cast<Neighbor*>(item);
    if (!player) return nullptr;
    auto* card = dynamic_cast<NeighboringPopleCCBLayer*>(
        GlobalWindows::openSubUI(NeighboringPopleCCBLayer::kLayoutFile, NeighboringPopleCCBLayer::kClassName,
                                 NeighboringPopleCCBLayerLoader::loader(), nullptr));
    if (!card) return nullptr;
    // The card's onViewInfo tests a world-space point against this rectangle, so it must be in
    // world coordinates for presses inside the list to count.
    card->setVRect(getScrollRect());
    card->setNeighor(player);
    return card;
}

// A static two-column grid of friend cards.
#include "social/MyFriendsCardLayer.h"

#include "engine/core/Array.h"
#include "shell/hub/GlobalWindows.h"
#include "social/MyFriendsCardCCBLayer.h"
#include "social/Neighbor.h"

// Builds a fixed two-column grid of friend cards inside one layer. createWith allocates the layer
// and hands it to initWith, which loads a card for each array entry, fills it and places it from
// the top row down. If one card fails to load, initWith returns false and createWith deletes the
// half-built layer, so callers get either a complete autoreleased grid or null.
MyFriendsCardLayer* MyFriendsCardLayer::createWith(engine::Array* friends, const engine::Size& size) {
    auto* grid = new MyFriendsCardLayer();
    if (!grid->initWith(friends, size)) {
        delete grid;
        return nullptr;
    }
    grid->autorelease();
    return grid;
}

bool MyFriendsCardLayer::initWith(engine::Array* friends, const engine::Size& size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    // A null array counts as empty: the layer is still made, without cards, and the grid height
    // stays 0.
    const unsigned count = friends ? friends->count() : 0;
    for (unsigned i = 0; i < count; ++i) {
        auto* card = dynamic_cast<MyFriendsCardCCBLayer*>(
            GlobalWindows::openSubUI(MyFriendsCardCCBLayer::kLayoutFile, MyFriendsCardCCBLayer::kClassName,
                                     MyFriendsCardCCBLayerLoader::loader(), this));
        if (!card) return false;
        card->setTag(static_cast<int>(i) + 1);
        card->setNeighor(dynamic_cast<Neighbor*>(friends->objectAtIndex(i)));
        const engine::Size cardSize = card->getCradSize();
        const int step = static_cast<int>(cardSize.height + cardSize.height * 0.25f);
        // Five friends with cards 100 high give a step of 125 and a height of 6 * 125 / 2 = 375,
        // so the fifth card, in row 3, lands at y = 0.
        m_gridHeight = static_cast<float>(count + 1) * static_cast<float>(step) / 2;
        const float x = i % 2 == 0 ? size.width * 0.08f : size.width * 0.92f - cardSize.width;
        const int row = static_cast<int>(i / 2) + 1;
        card->setPosition(engine::Point(x, m_gridHeight - static_cast<float>(step * row)));
    }
    return true;
}

// A static grid of nearby players' cards.
#include "social/NeighboringPopleLayer.h"

#include "engine/core/Array.h"
#include "shell/hub/GlobalWindows.h"
#include "social/Neighbor.h"
#include "social/NeighboringPopleCCBLayer.h"

namespace {
// Fills a layer once with a card for each entry of the player array: the factory passes array and
// size to the initialiser, which loads, fills and places the cards from the top row down.
constexpr int kPerRow = 6;
}

NeighboringPopleLayer* NeighboringPopleLayer::createWith(engine::Array* players, const engine::Size& size) {
    auto* grid = new NeighboringPopleLayer();
    if (!grid->initWith(players, size)) {
        delete grid;
        return nullptr;
    }
    grid->autorelease();
    return grid;
}

bool NeighboringPopleLayer::initWith(engine::Array* players, const engine::Size& size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    // A null array counts as empty and gives a grid without cards, not a failure.
    const unsigned count = players ? players->count() : 0;
    for (unsigned i = 0; i < count; ++i) {
        auto* card = dynamic_cast<NeighboringPopleCCBLayer*>(
            GlobalWindows::openSubUI(NeighboringPopleCCBLayer::kLayoutFile, NeighboringPopleCCBLayer::kClassName,
                                     NeighboringPopleCCBLayerLoader::loader(), this));
        // One card that cannot be read fails the whole grid, and createWith then deletes it.
        if (!card) return false;
        card->setTag(static_cast<int>(i) + 100);
        card->setNeighor(dynamic_cast<Neighbor*>(players->objectAtIndex(i)));
        const engine::Size cardSize = card->getNeighorCradSize();
        const int column = static_cast<int>(i) % kPerRow;
        const int row = static_cast<int>(i) / kPerRow + 1;
        // Rows start at 1 to leave room for the card's own height: with height 500 and cards 100
        // by 80, card 7 (column 1, row 2) lands at (135, 290).
        card->setPosition(
            engine::Point((cardSize.width + cardSize.width * 0.35f) * static_cast<float>(column),
                          size.height - (cardSize.height + size.height * 0.05f) * static_cast<float>(row)));
    }
    return true;
}

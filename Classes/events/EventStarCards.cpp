// The star-card cell on the event pages.
#include "events/EventStarCards.h"

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalWindows.h"
#include "staff/HireStarCell.h"

// Opens the star-card cell inside a place on the page, centres and scales it, then gives it the
// card and turns it face up. The other method only moves a reward area below a title area.
engine::Node* EventStarCards::show(engine::Layer* place, StarCard* card, float scale) {
    if (!place || !card) return nullptr;
    auto* cell = dynamic_cast<HireStarCell*>(GlobalWindows::openSubUI(
        HireStarCell::kLayoutFile, HireStarCell::kClassName, HireStarCellLoader::loader(), place));
    if (!cell) return nullptr;
    // With the anchor honoured and in the middle, the position set below is the cell's centre at
    // whatever scale.
    cell->ignoreAnchorPointForPosition(false);
    cell->setAnchorPoint(engine::Point(0.5f, 0.5f));
    cell->setScale(scale);
    const engine::Size size = place->getContentSize();
    cell->setPosition(engine::Point(size.width / 2, size.height / 2));
    cell->createStarCardItem(card);
    if (engine::ControlButton* back = cell->getBackButton()) back->setTouchEnabled(false);
    cell->isShowCard(true);
    return cell;
}

void EventStarCards::placeUnderTitle(engine::Node* rewardArea, const engine::Node* titleArea) {
    if (!rewardArea || !titleArea) return;
    // A title at y 500 with height 80 and a reward area 200 high give y 320, which fits a title
    // anchored at its top and a reward area at its middle.
    rewardArea->setPosition(engine::Point(
        rewardArea->getPosition().x,
        titleArea->getPosition().y - titleArea->getContentSize().height - rewardArea->getContentSize().height / 2));
}

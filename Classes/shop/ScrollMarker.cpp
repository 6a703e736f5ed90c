// A scroll list and its more-below marker.
#include "shop/ScrollMarker.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

// Decides by the number of children whether the list scrolls at all, and by its offset whether the
// marker still shows: with room for 6, a seventh child turns both on.
void ScrollMarker::fitTo(std::size_t fits) const {
    if (!list || !list->getContainer()) return;
    const bool scrolls = list->getContainer()->getChildrenCount() > fits;
    list->setTouchEnabled(scrolls);
    if (marker) marker->setVisible(scrolls);
}

void ScrollMarker::follow() const {
    // An offset of -6 shows the marker, -5 hides it.
    if (marker && list) marker->setVisible(list->getContentOffset().y < -5);
}

// The tip of a material in the depot.
#include "shop/StorageMaterialTip.h"

StorageMaterialTip* StorageMaterialTip::create() { return engine::createAutoreleased<StorageMaterialTip>(); }

void StorageMaterialTip::onSellButtonClicked(engine::Ref*, engine::ControlEvent) {
    // Waits for the sell box, placed with TipUtil::setTipPosition (mode 0).
}

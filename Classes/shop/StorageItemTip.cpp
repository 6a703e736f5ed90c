// The tip of an item in the depot: use, sell or give it.
#include "shop/StorageItemTip.h"

StorageItemTip* StorageItemTip::create() { return engine::createAutoreleased<StorageItemTip>(); }

void StorageItemTip::onSellBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Waits for the sell box, placed with TipUtil::setTipPosition (mode 0).
}

// The tip of an item in the depot: use, sell or give it.
#include "shop/StorageItemTip.h"

StorageItemTip* StorageItemTip::create() { return engine::createAutoreleased<StorageItemTip>(); }

void StorageItemTip::onSellBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Waits for the sell box, placed with TipUtil::setTipPosition (mode 0).
}

engine::SEL_MenuHandler StorageItemTip::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler StorageItemTip::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool StorageItemTip::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }


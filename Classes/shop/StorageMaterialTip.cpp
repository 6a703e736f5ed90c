// The tip of a material in the depot.
#include "shop/StorageMaterialTip.h"

StorageMaterialTip* StorageMaterialTip::create() { return engine::createAutoreleased<StorageMaterialTip>(); }

void StorageMaterialTip::onSellButtonClicked(engine::Ref*, engine::ControlEvent) {
    // Waits for the sell box, placed with TipUtil::setTipPosition (mode 0).
}

engine::SEL_MenuHandler StorageMaterialTip::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler StorageMaterialTip::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool StorageMaterialTip::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }


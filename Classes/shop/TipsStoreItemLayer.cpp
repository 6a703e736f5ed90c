// The tip of goods in the older store: buy or give them.
#include "shop/TipsStoreItemLayer.h"

TipsStoreItemLayer* TipsStoreItemLayer::create() { return engine::createAutoreleased<TipsStoreItemLayer>(); }

void TipsStoreItemLayer::on_btn_BuyItem(engine::Ref*, engine::ControlEvent) {
    // Waits for the buy-count tip, placed with TipUtil::setTipPosition (mode 0).
}

engine::SEL_MenuHandler TipsStoreItemLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler TipsStoreItemLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool TipsStoreItemLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }


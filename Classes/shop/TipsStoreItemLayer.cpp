// The tip of goods in the older store: buy or give them.
#include "shop/TipsStoreItemLayer.h"

TipsStoreItemLayer* TipsStoreItemLayer::create() { return engine::createAutoreleased<TipsStoreItemLayer>(); }

void TipsStoreItemLayer::on_btn_BuyItem(engine::Ref*, engine::ControlEvent) {
    // Waits for the buy-count tip, placed with TipUtil::setTipPosition (mode 0).
}

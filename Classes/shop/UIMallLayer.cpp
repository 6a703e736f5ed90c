// The mall, with its recharge tab.
#include "shop/UIMallLayer.h"

UIMallLayer* UIMallLayer::create() { return engine::createAutoreleased<UIMallLayer>(); }

void UIMallLayer::onRechargeBtnClicked(engine::Ref*, engine::ControlEvent) { m_rechargeTab = true; }

// The first-recharge offer window.
#include "shop/UIFirstRechargeRootLayer.h"

UIFirstRechargeRootLayer* UIFirstRechargeRootLayer::create() { return engine::createAutoreleased<UIFirstRechargeRootLayer>(); }

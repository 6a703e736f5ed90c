// The newer VIP window.
#include "shop/UIVipInfoLayer.h"

UIVipInfoLayer* UIVipInfoLayer::create() { return engine::createAutoreleased<UIVipInfoLayer>(); }

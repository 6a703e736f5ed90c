// The recharge window: the gold packs to order through the channel platform.
#include "shop/ViewRecharge.h"

ViewRecharge* ViewRecharge::create() { return engine::createAutoreleased<ViewRecharge>(); }

// The older VIP window: the privileges of each VIP level.
#include "shop/VipInfoWin.h"

VipInfoWin* VipInfoWin::create() { return engine::createAutoreleased<VipInfoWin>(); }

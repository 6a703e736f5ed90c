// The recharge window: the gold packs to order through the channel platform.
#include "shop/ViewRecharge.h"

ViewRecharge* ViewRecharge::create() { return engine::createAutoreleased<ViewRecharge>(); }

engine::SEL_MenuHandler ViewRecharge::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler ViewRecharge::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool ViewRecharge::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }


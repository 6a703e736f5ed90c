// The layer class of animated figure layouts ("RoleAnimations"); it resolves no handlers.
#include "club/RoleAnimations.h"

RoleAnimations* RoleAnimations::create() { return engine::createAutoreleased<RoleAnimations>(); }

bool RoleAnimations::init() { return engine::Layer::init(); }

engine::SEL_MenuHandler RoleAnimations::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler RoleAnimations::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

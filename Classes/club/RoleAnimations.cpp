// The layer class of animated figure layouts ("RoleAnimations"); it resolves no handlers.
#include "club/RoleAnimations.h"

RoleAnimations* RoleAnimations::create() { return engine::createAutoreleased<RoleAnimations>(); }

bool RoleAnimations::init() { return engine::Layer::init(); }

// The layer class of animated parts in item skin layouts; it binds nothing.
#include "club/ItemAnimationLayer.h"

ItemAnimationLayer* ItemAnimationLayer::create() { return engine::createAutoreleased<ItemAnimationLayer>(); }

engine::SEL_MenuHandler ItemAnimationLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler ItemAnimationLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}


// The backpack window: the player's props, rewards and materials.
#include "shop/UIBackPackLayer.h"

UIBackPackLayer* UIBackPackLayer::create() { return engine::createAutoreleased<UIBackPackLayer>(); }

void UIBackPackLayer::replaceItemCallBack() {
    // Waits for the backpack's grid.
}

engine::SEL_MenuHandler UIBackPackLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler UIBackPackLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UIBackPackLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }


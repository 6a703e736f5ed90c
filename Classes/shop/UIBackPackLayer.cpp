// The backpack window: the player's props, rewards and materials.
#include "shop/UIBackPackLayer.h"

UIBackPackLayer* UIBackPackLayer::create() { return engine::createAutoreleased<UIBackPackLayer>(); }

void UIBackPackLayer::replaceItemCallBack() {
    // Waits for the backpack's grid.
}

// One outfit of the dress-up window.
#include "shop/UIFashionItemLayer.h"

UIFashionItemLayer* UIFashionItemLayer::create() { return engine::createAutoreleased<UIFashionItemLayer>(); }

void UIFashionItemLayer::replaceAttireSucessCallBack() {
    // Waits for the cell's labels and buttons.
}

engine::SEL_MenuHandler UIFashionItemLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler UIFashionItemLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UIFashionItemLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }


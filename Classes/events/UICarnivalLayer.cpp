// The carnival page of the activity window.
#include "events/UICarnivalLayer.h"

UICarnivalLayer* UICarnivalLayer::create() { return engine::createAutoreleased<UICarnivalLayer>(); }

void UICarnivalLayer::showTips(const std::string&, int) {
    // Waits for the window's own labels, whose font size the bubble's text takes; the bubble is TipsCCNode
    // on the child tagged 101.
}

engine::SEL_MenuHandler UICarnivalLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler UICarnivalLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UICarnivalLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }


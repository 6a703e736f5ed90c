// The letters tab of the newer mailbox.
#include "mail/UIEmailLettersLayer.h"

UIEmailLettersLayer* UIEmailLettersLayer::create() { return engine::createAutoreleased<UIEmailLettersLayer>(); }

void UIEmailLettersLayer::email_letters_accept(NeighborRequest*) {
    // Waits for the letter rows of the tab.
}

void UIEmailLettersLayer::email_start() {
    // Waits for the letter rows of the tab.
}

engine::SEL_MenuHandler UIEmailLettersLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler UIEmailLettersLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UIEmailLettersLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }


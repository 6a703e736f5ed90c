// The horn-broadcast input: the text and the horn kind of a world message.
#include "social/UIBroadcastLayer.h"

#include "shell/hub/Global.h"

UIBroadcastLayer* UIBroadcastLayer::create() { return engine::createAutoreleased<UIBroadcastLayer>(); }

void UIBroadcastLayer::onCancelBtnClicked(engine::Ref*, engine::ControlEvent) {
    Global::instance()->broadcastOpen = false;
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

engine::SEL_MenuHandler UIBroadcastLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler UIBroadcastLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UIBroadcastLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }


// The multi-purpose message input: a message for a friend, a redeem code or a party horn.
#include "social/UISeneMessageBoxLayer.h"

#include "shell/hub/Global.h"

UISeneMessageBoxLayer* UISeneMessageBoxLayer::create() { return engine::createAutoreleased<UISeneMessageBoxLayer>(); }

void UISeneMessageBoxLayer::onCancelBtnClicked(engine::Ref*, engine::ControlEvent) {
    Global::instance()->broadcastOpen = false;
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

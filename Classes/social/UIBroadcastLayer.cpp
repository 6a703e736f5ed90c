// The horn-broadcast input: the text and the horn kind of a world message.
#include "social/UIBroadcastLayer.h"

#include "shell/hub/Global.h"

UIBroadcastLayer* UIBroadcastLayer::create() { return engine::createAutoreleased<UIBroadcastLayer>(); }

void UIBroadcastLayer::onCancelBtnClicked(engine::Ref*, engine::ControlEvent) {
    Global::instance()->broadcastOpen = false;
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

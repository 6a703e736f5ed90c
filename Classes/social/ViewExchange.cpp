// The redeem-code input box.
#include "social/ViewExchange.h"

#include "shell/hub/Global.h"

ViewExchange* ViewExchange::create() { return engine::createAutoreleased<ViewExchange>(); }

void ViewExchange::onExit() {
    engine::Layer::onExit();
    Global::instance()->broadcastOpen = false;
}

void ViewExchange::onCancelBtnClicked(engine::Ref*, engine::ControlEvent) {
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

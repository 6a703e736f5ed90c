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

engine::SEL_MenuHandler ViewExchange::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler ViewExchange::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool ViewExchange::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }


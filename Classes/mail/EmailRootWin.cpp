// The tabbed form of the older mailbox: letters, messages and system mail.
#include "mail/EmailRootWin.h"

#include "shell/hub/RootWin.h"

EmailRootWin::EmailRootWin() {
    RootWin::selectHelpPage(10);
}

void EmailRootWin::onExit() {
    RootWin::leaveHelpPage();
    engine::Layer::onExit();
}

engine::SEL_MenuHandler EmailRootWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler EmailRootWin::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool EmailRootWin::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void EmailRootWin::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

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

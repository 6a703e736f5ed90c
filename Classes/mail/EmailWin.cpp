// The older mailbox: letters, messages and system mail under three tabs.
#include "mail/EmailWin.h"

#include "shell/hub/RootWin.h"

EmailWin::EmailWin() {
    RootWin::selectHelpPage(10);
}

void EmailWin::onExit() {
    RootWin::leaveHelpPage();
    TemplateWin::onExit();
}

EmailWin* EmailWin::create() { return engine::createAutoreleased<EmailWin>(); }

void EmailWin::email_letters_accept(NeighborRequest*) {
    // Waits for the letter rows of the mailbox.
}

void EmailWin::email_start() {
    // Waits for the letter rows of the mailbox.
}


// The older mailbox: letters, messages and system mail under three tabs.
#include "mail/EmailWin.h"

EmailWin::EmailWin() {
    // Help page 10 of the shared frame: waits for Help and RootWin.
}

EmailWin* EmailWin::create() { return engine::createAutoreleased<EmailWin>(); }

void EmailWin::email_letters_accept(NeighborRequest*) {
    // Waits for the letter rows of the mailbox.
}

void EmailWin::email_start() {
    // Waits for the letter rows of the mailbox.
}


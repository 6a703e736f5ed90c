// The letters tab of the tabbed older mailbox.
#include "mail/EmailLettersWin.h"

EmailLettersWin* EmailLettersWin::create() { return engine::createAutoreleased<EmailLettersWin>(); }

void EmailLettersWin::email_letters_accept(NeighborRequest*) {
    // Waits for the letter rows of the tab.
}

void EmailLettersWin::email_start() {
    // Waits for the letter rows of the tab.
}

// The letters tab of the newer mailbox.
#include "mail/UIEmailLettersLayer.h"

UIEmailLettersLayer* UIEmailLettersLayer::create() { return engine::createAutoreleased<UIEmailLettersLayer>(); }

void UIEmailLettersLayer::email_letters_accept(NeighborRequest*) {
    // Waits for the letter rows of the tab.
}

void UIEmailLettersLayer::email_start() {
    // Waits for the letter rows of the tab.
}

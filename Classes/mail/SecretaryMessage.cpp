// The secretary hint popup: one line of the hint list that closes itself.
#include "mail/SecretaryMessage.h"

SecretaryMessage* SecretaryMessage::create() { return engine::createAutoreleased<SecretaryMessage>(); }

void SecretaryMessage::setIndex(int, const std::string&) {
    // Waits for the popup's label and the hint list of "secretary.plist".
}

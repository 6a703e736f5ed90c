// The secretary hint popup: one line of the hint list that closes itself.
#include "mail/SecretaryMessage.h"

SecretaryMessage* SecretaryMessage::create() { return engine::createAutoreleased<SecretaryMessage>(); }

void SecretaryMessage::setIndex(int, const std::string&) {
    // Waits for the popup's label and the hint list of "secretary.plist".
}

engine::SEL_MenuHandler SecretaryMessage::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler SecretaryMessage::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool SecretaryMessage::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void SecretaryMessage::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}


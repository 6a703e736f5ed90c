// Message-box request record.
#include "shell/hub/CommonMessage.h"

namespace {

// Gives back the same string object when there is one and a new empty one for null, so
// initWithMessage never stores a null string.
engine::String* orEmpty(engine::String* s) { return s ? s : engine::String::create(""); }

}  // namespace

CommonMessage* CommonMessage::create() { return engine::createAutoreleased<CommonMessage>(); }

CommonMessage* CommonMessage::createWithMessage(engine::String* text, engine::String* okName,
                                                engine::String* cancelName, engine::Ref* okData,
                                                engine::Ref* cancelData) {
    auto* message = new CommonMessage();
    message->initWithMessage(text, okName, cancelName, okData, cancelData);
    // Hands the creator's reference to the autorelease pool; a caller that keeps the request
    // beyond the current frame must retain it.
    message->autorelease();
    return message;
}

CommonMessage* CommonMessage::createWithMessage(std::string_view text, std::string_view okName,
                                                std::string_view cancelName, engine::Ref* okData,
                                                engine::Ref* cancelData) {
    return createWithMessage(engine::String::create(text), engine::String::create(okName),
                             engine::String::create(cancelName), okData, cancelData);
}

bool CommonMessage::initWithMessage(engine::String* text, engine::String* okName, engine::String* cancelName,
                                    engine::Ref* okData, engine::Ref* cancelData) {
    m_text = orEmpty(text);
    m_okName = orEmpty(okName);
    m_cancelName = orEmpty(cancelName);
    // The objects skip orEmpty: null stays null and means there is none.
    m_okData = okData;
    m_cancelData = cancelData;
    return true;
}

// The setters can clear a part, hence the null check. The fallback is a shared string, not a
// temporary, so the returned reference stays valid.
const std::string& CommonMessage::textOf(const engine::RefPtr<engine::String>& s) {
    return s ? s->getString() : engine::emptyString()->getString();
}

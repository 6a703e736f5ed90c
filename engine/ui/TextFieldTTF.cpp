// Text field: typed text through the delegate, placeholder display and keyboard state.
#include "engine/ui/TextFieldTTF.h"

#include "engine/input/IMEDispatcher.h"
#include "engine/scene/TextMetrics.h"

namespace engine {

// Keeps typed text apart from what the label displays, so the placeholder can stand in while
// nothing is typed. Edits arrive through insertText and deleteBackward, which offer each one to
// the delegate first and, unless it takes the edit, pass the result to setString; that updates the
// text and count and redraws through show.
TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(std::string_view placeholder, std::string_view fontName,
                                                     float fontSize) {
    auto* f = new TextFieldTTF();
    if (!f->initWithPlaceHolder(placeholder, fontName, fontSize)) {
        delete f;
        return nullptr;
    }
    f->autorelease();
    return f;
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(std::string_view placeholder, const Size& dimensions,
                                                     TextHAlignment alignment, std::string_view fontName,
                                                     float fontSize) {
    auto* f = new TextFieldTTF();
    if (!f->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize)) {
        delete f;
        return nullptr;
    }
    f->autorelease();
    return f;
}

bool TextFieldTTF::initWithPlaceHolder(std::string_view placeholder, std::string_view fontName, float fontSize) {
    return initWithPlaceHolder(placeholder, Size(), TextHAlignment::Left, fontName, fontSize);
}

bool TextFieldTTF::initWithPlaceHolder(std::string_view placeholder, const Size& dimensions, TextHAlignment alignment,
                                       std::string_view fontName, float fontSize) {
    m_placeholder = std::string(placeholder);
    if (!initWithString(m_placeholder, fontName, fontSize, dimensions, alignment, TextVAlignment::Top)) return false;
    return true;
}

// Calls the label's setString by name: the field's own version would store the placeholder as
// typed text and call show again.
void TextFieldTTF::show() { LabelTTF::setString(m_inputText.empty() ? m_placeholder : m_inputText); }

void TextFieldTTF::setString(std::string_view text) {
    m_inputText = std::string(text);
    // Counts decoded characters, not bytes, so a two-byte "é" adds one.
    m_charCount = static_cast<int>(TextMetrics::decodeUtf8(m_inputText).size());
    show();
}

void TextFieldTTF::setPlaceHolder(std::string_view placeholder) {
    m_placeholder = std::string(placeholder);
    show();
}

// The delegate returns true to refuse, hence the negation; without a delegate attaching is
// allowed.
bool TextFieldTTF::canAttachWithIME() { return m_delegate ? !m_delegate->onTextFieldAttachWithIME(this) : true; }

bool TextFieldTTF::canDetachWithIME() { return m_delegate ? !m_delegate->onTextFieldDetachWithIME(this) : true; }

void TextFieldTTF::insertText(std::string_view text) {
    // The delegate may remove (and so release) this field.
    RefPtr<TextFieldTTF> self(this);
    std::size_t newline = text.find('\n');
    // Only text before the first newline is inserted: "ab\ncd" offers "ab", then the return, and
    // drops "cd". Without a newline, substr takes the whole text.
    std::string part(text.substr(0, newline));
    if (!part.empty() &&
        !(m_delegate && m_delegate->onTextFieldInsertText(this, part.c_str(), static_cast<int>(part.size()))))
        setString(m_inputText + part);
    if (newline == std::string_view::npos) return;
    // Return: the delegate may take it; otherwise typing ends here.
    if (m_delegate && m_delegate->onTextFieldInsertText(this, "\n", 1)) return;
    detachWithIME();
}

void TextFieldTTF::deleteBackward() {
    // An empty field returns before the delegate is asked, which also keeps chars.back() below
    // from reading an empty list.
    if (m_inputText.empty()) return;
    RefPtr<TextFieldTTF> self(this);
    std::vector<TextMetrics::Char> chars = TextMetrics::decodeUtf8(m_inputText);
    // Copies: the delegate may replace the text while it looks at them.
    std::string before = m_inputText;
    // Offsets are in bytes, so a whole character goes at once: in "aé" the last one starts at 1,
    // two bytes are deleted and "a" remains.
    std::string deleted = before.substr(chars.back().offset);
    if (m_delegate && m_delegate->onTextFieldDeleteBackward(this, deleted.c_str(), static_cast<int>(deleted.size())))
        return;
    // Built from the copy, so when the delegate returns false this overrides any text it set
    // meanwhile.
    setString(before.substr(0, chars.back().offset));
}

void TextFieldTTF::onExit() {
    // The dispatcher lets go of the field before it leaves the scene, so it is not left attached
    // to a field that is no longer there.
    IMEDispatcher::getInstance()->dropAttachment(this);
    LabelTTF::onExit();
}

}  // namespace engine

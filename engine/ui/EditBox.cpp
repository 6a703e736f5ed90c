// Edit box: editing session, typed text limits and the shown labels.
#include "engine/ui/EditBox.h"

#include "engine/input/IMEDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TextMetrics.h"

namespace engine {

// Turns input-method events into edits of one UTF-8 string and mirrors that string onto two child
// labels, one for the text and one for the placeholder. A touch released inside or a call from
// code attaches the box to the input method; typed text, return and backspace then arrive through
// the overridden receiver methods. Typing and deleting change m_text first, then refresh the
// labels, then tell the delegate, so the delegate sees a finished state. Delegate calls may
// release the box, hence the self references held across them.
EditBox* EditBox::create(const Size& size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground,
                         Scale9Sprite* disabledBackground) {
    auto* box = new EditBox();
    if (!box->initWithSizeAndBackgroundSprite(size, normalBackground)) {
        delete box;
        return nullptr;
    }
    if (pressedBackground) box->setBackgroundSpriteForState(pressedBackground, kControlStateHighlighted);
    if (disabledBackground) box->setBackgroundSpriteForState(disabledBackground, kControlStateDisabled);
    box->autorelease();
    return box;
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground) {
    if (!normalBackground) return false;
    // The labels are made before the base initialisation so that a setContentSize call reaching
    // this class during it already finds both of them.
    m_textLabel = LabelTTF::create("", "Helvetica", 20);
    m_placeholderLabel = LabelTTF::create("", "Helvetica", 20);
    if (!m_textLabel || !m_placeholderLabel) return false;
    if (!initWithBackgroundSprite(normalBackground)) return false;
    for (LabelTTF* l : {m_textLabel, m_placeholderLabel}) {
        // Anchored at the middle of its left edge, a label needs just the padding and half the
        // height as its position: a box 40 high puts it at (5, 20).
        l->setAnchorPoint(Point(0, 0.5f));
        l->setHorizontalAlignment(TextHAlignment::Left);
        addChild(l, 2);
    }
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    setPosition(0, 0);
    // Despite its name, touchDownAction is bound to the release inside the box, so a touch that
    // slides off does not start editing.
    addTargetWithActionForControlEvents(this, cccontrol_selector(EditBox::touchDownAction), kControlEventTouchUpInside);
    refreshLabels();
    return true;
}

void EditBox::setContentSize(const Size& size) {
    ControlButton::setContentSize(size);
    for (LabelTTF* l : {m_textLabel, m_placeholderLabel})
        if (l) l->setPosition(kPadding, size.height / 2);
}

std::string EditBox::getDisplayedText() const {
    if (m_text.empty()) return m_placeholder;
    if (m_inputFlag != EditBoxInputFlag::Password) return m_text;
    // One star for each decoded character, not each byte: "né" is three bytes and shows as two
    // stars.
    return std::string(TextMetrics::decodeUtf8(m_text).size(), '*');
}

void EditBox::refreshLabels() {
    // Setters that end here may run before initialisation has made the labels; the stored values
    // are then picked up by the refresh at the end of it.
    if (!m_textLabel) return;
    // getDisplayedText returns the placeholder for empty text, so the empty case is handled here
    // to keep it out of the text label.
    m_textLabel->setString(m_text.empty() ? std::string() : getDisplayedText());
    m_textLabel->setColor(m_fontColor);
    m_textLabel->setVisible(!m_text.empty());
    m_placeholderLabel->setString(m_placeholder);
    m_placeholderLabel->setColor(m_placeholderColor);
    m_placeholderLabel->setVisible(m_text.empty());
}

// The max length is not applied here; a longer text stays whole, and appendText then finds no
// room.
void EditBox::setText(std::string_view text) {
    m_text = std::string(text);
    refreshLabels();
}

void EditBox::setPlaceHolder(std::string_view text) {
    m_placeholder = std::string(text);
    refreshLabels();
}

void EditBox::setFont(std::string_view fontName, float fontSize) {
    m_textLabel->setFontName(fontName);
    m_textLabel->setFontSize(fontSize);
}

void EditBox::setFontName(std::string_view fontName) { m_textLabel->setFontName(fontName); }

void EditBox::setFontSize(float fontSize) { m_textLabel->setFontSize(fontSize); }

void EditBox::setFontColor(const Color3B& color) {
    m_fontColor = color;
    refreshLabels();
}

void EditBox::setPlaceholderFont(std::string_view fontName, float fontSize) {
    m_placeholderLabel->setFontName(fontName);
    m_placeholderLabel->setFontSize(fontSize);
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    m_placeholderColor = color;
    refreshLabels();
}

void EditBox::setInputFlag(EditBoxInputFlag flag) {
    m_inputFlag = flag;
    refreshLabels();
}

bool EditBox::beginEditing() {
    if (!isEnabled()) return false;
    return attachWithIME();
}

void EditBox::endEditing() {
    if (isAttachedWithIME()) detachWithIME();
}

void EditBox::touchDownAction(Ref* /*sender*/, ControlEvent /*event*/) { beginEditing(); }

void EditBox::setEnabled(bool enabled) {
    ControlButton::setEnabled(enabled);
    // The base class is already disabled at this point, so a delegate that calls beginEditing from
    // DidEnd is refused.
    if (!enabled) endEditing();
}

void EditBox::onExit() {
    IMEDispatcher::getInstance()->dropAttachment(this);
    ControlButton::onExit();
}

void EditBox::didAttachWithIME() {
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::didDetachWithIME() {
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
}

void EditBox::appendText(std::string_view text) {
    if (text.empty()) return;
    std::string add(text);
    if (m_maxLength > 0) {
        std::size_t have = TextMetrics::decodeUtf8(m_text).size();
        // The comparison comes first because the subtraction is unsigned and would wrap when the
        // text is already over the limit.
        std::size_t room = have >= static_cast<std::size_t>(m_maxLength) ? 0 : m_maxLength - have;
        std::vector<TextMetrics::Char> chars = TextMetrics::decodeUtf8(add);
        // Cuts at a character's byte offset so no UTF-8 sequence is split. With a limit of 5 and
        // "abc" present, room is 2; typing "déf" is cut at byte 3 and adds "dé".
        if (chars.size() > room) add.resize(chars[room].offset);
    }
    // When nothing fits, the text is unchanged and the delegate is not told.
    if (add.empty()) return;
    m_text += add;
    refreshLabels();
    if (m_delegate) m_delegate->editBoxTextChanged(this, m_text);
}

void EditBox::insertText(std::string_view text) {
    // The delegate may close the window holding this box.
    RefPtr<EditBox> self(this);
    if (m_inputMode == EditBoxInputMode::Any) {
        appendText(text);
        return;
    }
    std::size_t newline = text.find('\n');
    // Without a line break newline is npos and the whole text is appended. With "ab\ncd", "ab" is
    // added, the break acts as return and "cd" is dropped.
    appendText(text.substr(0, newline));
    // The delegate may have ended editing while hearing of the appended text; the return is then
    // skipped.
    if (newline != std::string_view::npos && isAttachedWithIME()) insertReturn();
}

void EditBox::insertReturn() {
    RefPtr<EditBox> self(this);
    if (!isAttachedWithIME()) return;
    // Detaching comes first so that DidEnd precedes Return. m_delegate is read again afterwards,
    // so a delegate cleared during DidEnd is not called.
    detachWithIME();
    if (m_delegate) m_delegate->editBoxReturn(this);
}

void EditBox::deleteBackward() {
    if (m_text.empty()) return;
    RefPtr<EditBox> self(this);
    // Drops the last whole character: "né" has its last character at byte 1, leaving "n". The
    // empty check above guarantees that back() has an element.
    m_text.resize(TextMetrics::decodeUtf8(m_text).back().offset);
    refreshLabels();
    if (m_delegate) m_delegate->editBoxTextChanged(this, m_text);
}

}  // namespace engine

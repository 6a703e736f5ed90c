// One field of the channel-1 forms: a label marks the place, an edit box over it takes the typing.
#include "login/LabelEditInput.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/EditBox.h"

namespace {

// Pairs a label that displays a value with an edit box that is filled only while typing. The text
// moves from value to box when editing begins and back when it ends, and the label is redrawn from
// the value, masked for a password.
std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    // UTF-8 continuation bytes look like 10xxxxxx and are skipped: "é" is C3 A9, so C3 counts, A9
    // does not, and the mask is one star.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

bool LabelEditInput::build(engine::LabelTTF* label, int tag, bool password, engine::EditBoxDelegate* delegate,
                           engine::Node* parent) {
    if (!label || !parent) return false;
    m_label = label;
    m_password = password;
    m_parent = parent;
    // A value set before the build wins over the label's text; a password never adopts that text,
    // which would otherwise be sent as typed.
    if (m_value.empty() && !password) m_value = label->getString();
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(kBackground);
    engine::EditBox* box = background ? engine::EditBox::create(label->getContentSize(), background) : nullptr;
    if (!box) return false;
    m_box = box;
    box->setTag(tag);
    box->setAnchorPoint(label->getAnchorPoint());
    box->setFontColor(engine::Color3B(200, 200, 200));
    box->setMaxLength(kMaxLength);
    box->setReturnType(engine::KeyboardReturnType::Done);
    if (password) box->setInputFlag(engine::EditBoxInputFlag::Password);
    box->setDelegate(delegate);
    parent->addChild(box, 0);
    moveBack();
    showValue();
    return true;
}

void LabelEditInput::beginEditing() {
    if (!m_box) return;
    m_box->setText(m_value);
    if (m_label) m_label->setString("");
}

void LabelEditInput::endEditing() {
    if (!m_box) return;
    // Read before the box is cleared on the next line, or the typed text would be lost.
    m_value = m_box->getText();
    m_box->setText("");
    showValue();
}

void LabelEditInput::setValue(const std::string& value) {
    m_value = value;
    showValue();
}

void LabelEditInput::showValue() {
    if (!m_label) return;
    m_label->setString(m_password ? std::string(characters(m_value), '*') : m_value);
}

void LabelEditInput::moveAway() {
    if (m_box) m_box->setPosition(engine::Point(0, -200));
}

void LabelEditInput::moveBack() {
    if (!m_box || !m_label || !m_parent) return;
    engine::Node* holder = m_label->getParent();
    // Label and box may have different parents, so the position goes through world space; a label
    // without a parent has its position taken as world already.
    const engine::Point world = holder ? holder->convertToWorldSpace(m_label->getPosition()) : m_label->getPosition();
    m_box->setPosition(m_parent->convertToNodeSpace(world));
}

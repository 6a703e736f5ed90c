// The letter rows' shared state, texts and buttons.
#include "mail/LetterRow.h"

#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"
#include "mail/LetterButtonState.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

engine::SEL_CCControlHandler LetterRow::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{m_onAnswer, cccontrol_selector(LetterRow::onButtonAClicked)},
                       {m_onIgnore, cccontrol_selector(LetterRow::onButtonBClicked)}});
}

bool LetterRow::hold(NeighborRequest* letter) {
    m_letter = letter;
    if (!letter) return false;
    m_type = letter->type;
    m_itemKind = LetterButtonState::itemKindOf(*letter);
    return true;
}

const engine::Dictionary* LetterRow::firstItem() const {
    if (!m_letter || !m_letter->items || m_letter->items->count() == 0) return nullptr;
    return dynamic_cast<const engine::Dictionary*>(m_letter->items->objectAtIndex(0));
}

void LetterRow::showTexts(int index) {
    if (m_index) m_index->setString(std::to_string(index));
    if (m_senderName) m_senderName->setString(m_letter->senderName);
    if (m_text) m_text->setString(m_letter->msg);
}

void LetterRow::switchState() {
    m_state = LetterButtonState::of(m_type, m_itemKind, m_letter ? m_letter->giftReturn : 0, m_state);
}

void LetterRow::setButtonState() {
    if (m_state == LetterButtonState::kNone || !m_answer) return;
    const auto pictures = look(m_state);
    GlobalDrawing::changeButtonWithPlist(pictures[0], m_answer.get(), engine::kControlStateNormal);
    GlobalDrawing::changeButtonWithPlist(pictures[1], m_answer.get(), engine::kControlStateHighlighted);
    GlobalDrawing::changeButtonWithPlist(pictures[2], m_answer.get(), engine::kControlStateDisabled);
}

void LetterRow::onButtonAClicked(engine::Ref*, engine::ControlEvent) {
    if (m_letter) PlayerLogic::create()->acceptRequset(m_letter.get());
}

void LetterRow::onButtonBClicked(engine::Ref*, engine::ControlEvent) {
    if (m_ignore) m_ignore->setEnabled(false);
    if (!m_letter) return;
    m_letter->del = 1;
    PlayerLogic::create()->acceptRequset(m_letter.get());
}

// The letter rows' shared state, texts and buttons.
#include "mail/LetterRow.h"

#include <string>

#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"
#include "mail/LetterButtonState.h"
#include "shell/hub/GlobalDrawing.h"

engine::SEL_CCControlHandler LetterRow::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{m_names.onAnswer, cccontrol_selector(LetterRow::onButtonAClicked)},
                       {m_names.onIgnore, cccontrol_selector(LetterRow::onButtonBClicked)}});
}

bool LetterRow::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    MemberBindings members;
    members.add(m_names.index, m_index)
        .add(m_names.senderName, m_senderName)
        .add(m_names.text, m_text)
        .add(m_names.head, m_head)
        .add(m_names.answer, m_answer)
        .add(m_names.ignore, m_ignore);
    addMembers(members);
    return BIND_MEMBERS(members, memberName, node);
}

// The steps build on each other: switchState reads the type and item kind, setButtonState reads
// the state that results, and showLetter comes last, when the shared parts are filled. A null
// letter is still stored, which turns both buttons' requests off, but the texts stay as they were.
void LetterRow::setInfo(int index, NeighborRequest* letter) {
    m_letter = letter;
    if (!letter) return;
    m_type = letter->type;
    m_itemKind = LetterButtonState::itemKindOf(*letter);
    switchState();
    setButtonState();
    if (m_index) m_index->setString(std::to_string(index));
    if (m_senderName) m_senderName->setString(letter->senderName);
    if (m_text) m_text->setString(letter->msg);
    showLetter(*letter);
}

// Also null when the first entry is not a dictionary.
const engine::Dictionary* LetterRow::firstItem() const {
    if (!m_letter || !m_letter->items || m_letter->items->count() == 0) return nullptr;
    return dynamic_cast<const engine::Dictionary*>(m_letter->items->objectAtIndex(0));
}

// The current state goes in as the fallback and is overwritten by the result. A type 2 letter
// without an item therefore keeps what the row had, which is -1 on a fresh row.
void LetterRow::switchState() {
    m_state = LetterButtonState::of(m_type, m_itemKind, m_letter ? m_letter->giftReturn : 0, m_state);
}

// Without a state the button keeps the pictures it has. The state must be known before this runs,
// so switchState goes first.
void LetterRow::setButtonState() {
    if (m_state == LetterButtonState::kNone || !m_answer) return;
    const auto pictures = m_names.look(m_state);
    GlobalDrawing::changeButtonWithPlist(pictures[0], m_answer.get(), engine::kControlStateNormal);
    GlobalDrawing::changeButtonWithPlist(pictures[1], m_answer.get(), engine::kControlStateHighlighted);
    GlobalDrawing::changeButtonWithPlist(pictures[2], m_answer.get(), engine::kControlStateDisabled);
}

// Answering and ignoring use the same request; only the letter's del flag tells them apart.
void LetterRow::onButtonAClicked(engine::Ref*, engine::ControlEvent) {
    if (m_letter) PlayerLogic::create()->acceptRequset(m_letter.get());
}

// The button is disabled first so that a second tap cannot send the letter again. The flag has to
// be set before the request, which is handed the letter itself.
void LetterRow::onButtonBClicked(engine::Ref*, engine::ControlEvent) {
    if (m_ignore) m_ignore->setEnabled(false);
    if (!m_letter) return;
    m_letter->del = 1;
    PlayerLogic::create()->acceptRequset(m_letter.get());
}

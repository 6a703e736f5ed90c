// One letter row of the older mailboxes: a friend request, a gift or a request for an item.
#include "mail/EmailLettersCellWin.h"

#include <cstdio>

#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"
#include "mail/LetterButtonState.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

EmailLettersCellWin* EmailLettersCellWin::create() { return engine::createAutoreleased<EmailLettersCellWin>(); }

engine::SEL_CCControlHandler EmailLettersCellWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Operation", cccontrol_selector(EmailLettersCellWin::onButtonAClicked)},
                       {"on_btn_Ignore", cccontrol_selector(EmailLettersCellWin::onButtonBClicked)}});
}

bool EmailLettersCellWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_LettleIndex", m_index)
                            .add("lab_SenderNamer", m_senderName)
                            .add("lab_SenderMessage", m_text)
                            .add("lab_ItemName", m_itemName)
                            .add("img_HeadPic", m_head)
                            .add("btn_Operation", m_operation)
                            .add("btn_Ignore", m_ignore),
                        memberName, node);
}

void EmailLettersCellWin::setInfo(int index, NeighborRequest* letter) {
    m_letter = letter;
    if (!letter) return;
    m_type = letter->type;
    m_itemKind = LetterButtonState::itemKindOf(*letter);
    if (m_itemName) {
        const auto* entry = letter->items && letter->items->count() > 0
                                ? dynamic_cast<const engine::Dictionary*>(letter->items->objectAtIndex(0))
                                : nullptr;
        const bool shown = m_type != 0 && m_type != 3 && entry;
        m_itemName->setVisible(shown);
        if (shown) {
            const std::string& code = ReplyValues::text(entry, "code");
            const Lang* lang = ConfigLogic::create()->getLangByCode(code);
            char text[256];
            std::snprintf(text, sizeof text, kLetterItemFormat, lang ? lang->name.c_str() : code.c_str(),
                          ReplyValues::integer(entry, "num"));
            m_itemName->setString(text);
        }
    }
    switchState();
    setButtonState();
    if (m_index) m_index->setString(std::to_string(index));
    if (m_senderName) m_senderName->setString(letter->senderName);
    if (m_text) m_text->setString(letter->msg);
    if (m_head) GlobalDrawing::setHead(m_head.get(), letter->senderHead, m_head->getScale());
}

void EmailLettersCellWin::switchState() {
    m_state = LetterButtonState::of(m_type, m_itemKind, m_letter ? m_letter->giftReturn : 0, m_state);
}

void EmailLettersCellWin::setButtonState() {
    if (m_state == LetterButtonState::kNone || !m_operation) return;
    const auto look = LetterButtonState::olderLook(m_state);
    GlobalDrawing::changeButtonWithPlist(look[0], m_operation.get(), engine::kControlStateNormal);
    GlobalDrawing::changeButtonWithPlist(look[1], m_operation.get(), engine::kControlStateHighlighted);
    GlobalDrawing::changeButtonWithPlist(look[2], m_operation.get(), engine::kControlStateDisabled);
}

void EmailLettersCellWin::onButtonAClicked(engine::Ref*, engine::ControlEvent) {
    if (m_letter) PlayerLogic::create()->acceptRequset(m_letter.get());
}

void EmailLettersCellWin::onButtonBClicked(engine::Ref*, engine::ControlEvent) {
    if (m_ignore) m_ignore->setEnabled(false);
    if (!m_letter) return;
    m_letter->del = 1;
    PlayerLogic::create()->acceptRequset(m_letter.get());
}

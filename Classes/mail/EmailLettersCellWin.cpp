// One letter row of the older mailboxes: a friend request, a gift or a request for an item.
#include "mail/EmailLettersCellWin.h"

#include <cstdio>

#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "mail/LetterButtonState.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

EmailLettersCellWin* EmailLettersCellWin::create() { return engine::createAutoreleased<EmailLettersCellWin>(); }

EmailLettersCellWin::EmailLettersCellWin() : LetterRow("on_btn_Operation", "on_btn_Ignore") {}

bool EmailLettersCellWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_LettleIndex", m_index)
                            .add("lab_SenderNamer", m_senderName)
                            .add("lab_SenderMessage", m_text)
                            .add("lab_ItemName", m_itemName)
                            .add("img_HeadPic", m_head)
                            .add("btn_Operation", m_answer)
                            .add("btn_Ignore", m_ignore),
                        memberName, node);
}

void EmailLettersCellWin::setInfo(int index, NeighborRequest* letter) {
    if (!hold(letter)) return;
    if (m_itemName) {
        const engine::Dictionary* entry = firstItem();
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
    showTexts(index);
    if (m_head) GlobalDrawing::setHead(m_head.get(), letter->senderHead, m_head->getScale());
}

std::array<std::string, 3> EmailLettersCellWin::look(int state) const { return LetterButtonState::olderLook(state); }

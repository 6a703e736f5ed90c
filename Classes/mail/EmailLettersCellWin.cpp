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

// Fills one letter row with an optional item label and the sender's head. The constructor gives
// LetterRow the names used in the layout, and addMembers adds the one label that only this row
// has. showLetter then writes the row's own parts from the letter. Each part is skipped when the
// layout did not bind it.
EmailLettersCellWin* EmailLettersCellWin::create() { return engine::createAutoreleased<EmailLettersCellWin>(); }

EmailLettersCellWin::EmailLettersCellWin()
    : LetterRow({"on_btn_Operation", "on_btn_Ignore", "lab_LettleIndex", "lab_SenderNamer", "lab_SenderMessage",
                 "img_HeadPic", "btn_Operation", "btn_Ignore", LetterButtonState::olderLook}) {}

void EmailLettersCellWin::addMembers(MemberBindings& members) { members.add("lab_ItemName", m_itemName); }

void EmailLettersCellWin::showLetter(const NeighborRequest& letter) {
    if (m_itemName) {
        const engine::Dictionary* entry = firstItem();
        // Types 0 and 3 hide the label, as does a letter without a first item, so entry is not
        // null wherever it is read below.
        const bool shown = m_type != 0 && m_type != 3 && entry;
        m_itemName->setVisible(shown);
        if (shown) {
            const std::string& code = ReplyValues::text(entry, "code");
            const Lang* lang = ConfigLogic::create()->getLangByCode(code);
            char text[256];
            // A name "Ball" with num 3 gives "Ballx3"; a code without a Lang entry is shown as the
            // code itself. Text beyond 255 bytes is cut off.
            std::snprintf(text, sizeof text, kLetterItemFormat, lang ? lang->name.c_str() : code.c_str(),
                          ReplyValues::integer(entry, "num"));
            m_itemName->setString(text);
        }
    }
    if (m_head) GlobalDrawing::setHead(m_head.get(), letter.senderHead, m_head->getScale());
}

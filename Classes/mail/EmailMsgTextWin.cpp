// The older mailboxes' conversation with one friend, shown as the shared frame's content.
#include "mail/EmailMsgTextWin.h"

#include "mail/EmailMsgContentWin.h"
#include "shell/hub/MemberBindings.h"

EmailMsgTextWin* EmailMsgTextWin::create() { return engine::createAutoreleased<EmailMsgTextWin>(); }

bool EmailMsgTextWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("scr_LetterArea", m_scroll), memberName, node);
}

void EmailMsgTextWin::initInfo(Neighbor* person) { m_friend = person; }

engine::Node* EmailMsgTextWin::bubble(MailRows& shown, engine::Dictionary* message) {
    auto* row = shown.reuse<EmailMsgContentWin, EmailMsgContentWinLoader>();
    if (row) row->initInfo(message, m_friend.get());
    return row;
}

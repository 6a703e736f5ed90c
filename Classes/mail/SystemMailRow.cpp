// What every mailbox's system-mail row shares.
#include "mail/SystemMailRow.h"

#include <string>

#include "mail/SystemMailList.h"

// Binds a system-mail row through the layout names its subclass gave, shows one mail in it and
// hands the player's answer on. The layout reader's calls bind the labels and the head first;
// initInfo then fills them, and the mail it stores is the one answerMail later passes to
// SystemMailList.
engine::SEL_CCControlHandler SystemMailRow::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{m_names.answerHandler, cccontrol_selector(SystemMailRow::answerMail)}});
}

bool SystemMailRow::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    MemberBindings members;
    members.add(m_names.index, m_index).add(m_names.text, m_text).add(m_names.head, m_head);
    addMembers(members);
    return BIND_MEMBERS(members, memberName, node);
}

void SystemMailRow::initInfo(int index, SystemMsg* mail) {
    // Restored before the null check, so a row given no mail shows its number and none of the
    // previous mail's notice.
    m_look.restore({m_index.get(), m_text.get(), m_head.get()});
    m_mail = mail;
    setIndex(index);
    if (!mail) return;
    if (m_text) m_text->setString(mail->msg);
    showMail(*mail);
}

void SystemMailRow::setIndex(int index) {
    if (m_index) m_index->setString(std::to_string(index));
}

void SystemMailRow::answerMail(engine::Ref*, engine::ControlEvent) { SystemMailList::answer(this, m_mail.get()); }

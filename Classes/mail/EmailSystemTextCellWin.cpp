// One row of the older mailboxes' system mail: a plain system notice.
#include "mail/EmailSystemTextCellWin.h"

#include "mail/SystemMailList.h"
#include "shell/hub/MemberBindings.h"

EmailSystemTextCellWin* EmailSystemTextCellWin::create() { return engine::createAutoreleased<EmailSystemTextCellWin>(); }

engine::SEL_CCControlHandler EmailSystemTextCellWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(selectorName, {{"on_btn_Ignore", cccontrol_selector(EmailSystemTextCellWin::onDeleteBtnClicked)}});
}

bool EmailSystemTextCellWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_MessageIndex", m_index)
                            .add("lab_SenderMessage", m_text)
                            .add("img_HeadPic", m_head),
                        memberName, node);
}

void EmailSystemTextCellWin::initInfo(int index, SystemMsg* mail) {
    m_mail = mail;
    setIndex(index);
    if (m_text && mail) m_text->setString(mail->msg);
}

void EmailSystemTextCellWin::setIndex(int index) {
    if (m_index) m_index->setString(std::to_string(index));
}

void EmailSystemTextCellWin::onDeleteBtnClicked(engine::Ref*, engine::ControlEvent) { SystemMailList::answer(this, m_mail.get()); }

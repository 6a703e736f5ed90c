// One row of the older mailboxes' system mail: a system mail with an attachment.
#include "mail/EmailSystemCellWin.h"

#include "mail/SystemMailList.h"
#include "shell/hub/MemberBindings.h"

EmailSystemCellWin* EmailSystemCellWin::create() { return engine::createAutoreleased<EmailSystemCellWin>(); }

void EmailSystemCellWin::onEnter() {
    TemplateWin::onEnter();
    if (m_ignore) m_ignore->setVisible(false);
    if (m_itemName) m_itemName->setVisible(false);
}

engine::SEL_CCControlHandler EmailSystemCellWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(selectorName, {{"on_btn_Operation", cccontrol_selector(EmailSystemCellWin::onButtonClicked)}});
}

bool EmailSystemCellWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_LettleIndex", m_index)
                            .add("lab_SenderMessage", m_text)
                            .add("img_HeadPic", m_head)
                            .add("lab_SenderNamer", m_senderName)
                            .add("lab_ItemName", m_itemName)
                            .add("btn_Ignore", m_ignore),
                        memberName, node);
}

void EmailSystemCellWin::initInfo(int index, SystemMsg* mail) {
    m_mail = mail;
    setIndex(index);
    if (m_text && mail) m_text->setString(mail->msg);
}

void EmailSystemCellWin::setIndex(int index) {
    if (m_index) m_index->setString(std::to_string(index));
}

void EmailSystemCellWin::onButtonClicked(engine::Ref*, engine::ControlEvent) { SystemMailList::answer(this, m_mail.get()); }

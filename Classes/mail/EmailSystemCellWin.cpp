// One row of the older mailboxes' system mail: a system mail with an attachment.
#include "mail/EmailSystemCellWin.h"

EmailSystemCellWin::EmailSystemCellWin()
    : SystemMailRow({"on_btn_Operation", "lab_LettleIndex", "lab_SenderMessage", "img_HeadPic"}) {}

EmailSystemCellWin* EmailSystemCellWin::create() { return engine::createAutoreleased<EmailSystemCellWin>(); }

void EmailSystemCellWin::onEnter() {
    SystemMailRow::onEnter();
    if (m_ignore) m_ignore->setVisible(false);
    if (m_itemName) m_itemName->setVisible(false);
}

void EmailSystemCellWin::addMembers(MemberBindings& members) {
    members.add("lab_SenderNamer", m_senderName).add("lab_ItemName", m_itemName).add("btn_Ignore", m_ignore);
}

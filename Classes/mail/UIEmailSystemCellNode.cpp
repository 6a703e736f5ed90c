// One row of the newer mailbox's system mail: a system mail with an attachment.
#include "mail/UIEmailSystemCellNode.h"

#include <string>

#include "shell/hub/GlobalDrawing.h"

// Fills the attachment row of the system mail: the base row receives the names of the button
// handler and shared nodes, addMembers binds the two extra nodes, and showMail paints each mail
// into them.
UIEmailSystemCellNode::UIEmailSystemCellNode()
    : SystemMailRow({"onButtonClicked", "m_pIndexLabel", "m_pTextLabel", "m_pPlayerIconSprite"}) {}

UIEmailSystemCellNode* UIEmailSystemCellNode::create() { return engine::createAutoreleased<UIEmailSystemCellNode>(); }

void UIEmailSystemCellNode::addMembers(MemberBindings& members) {
    members.add("m_pNumLabel", m_num).add("m_pIconSprite", m_icon);
}

void UIEmailSystemCellNode::showMail(SystemMsg& mail) {
    // Restoring comes first, so changes made for an earlier mail do not carry over. A num of 3
    // then reads "x3".
    m_look.restore({m_num.get(), m_icon.get()});
    if (m_num) m_num->setString("x" + std::to_string(mail.num));
    if (m_icon) GlobalDrawing::changeSpriteWithPlist(mail.icon, m_icon.get());
}

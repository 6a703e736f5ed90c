// One row of the newer mailbox's system mail: a system mail with an attachment.
#include "mail/UIEmailSystemCellNode.h"

#include "mail/SystemMailList.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

UIEmailSystemCellNode* UIEmailSystemCellNode::create() { return engine::createAutoreleased<UIEmailSystemCellNode>(); }

engine::SEL_CCControlHandler UIEmailSystemCellNode::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(selectorName, {{"onButtonClicked", cccontrol_selector(UIEmailSystemCellNode::onButtonClicked)}});
}

bool UIEmailSystemCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pIndexLabel", m_index)
                            .add("m_pTextLabel", m_text)
                            .add("m_pPlayerIconSprite", m_head)
                            .add("m_pNumLabel", m_num)
                            .add("m_pIconSprite", m_icon),
                        memberName, node);
}

void UIEmailSystemCellNode::initInfo(int index, SystemMsg* mail) {
    m_mail = mail;
    setIndex(index);
    if (!mail) return;
    if (m_text) m_text->setString(mail->msg);
    if (m_num) m_num->setString("x" + std::to_string(mail->num));
    if (m_icon) Global::changeSpriteWithPlist(mail->icon, m_icon.get());
}

void UIEmailSystemCellNode::setIndex(int index) {
    if (m_index) m_index->setString(std::to_string(index));
}

void UIEmailSystemCellNode::onButtonClicked(engine::Ref*, engine::ControlEvent) { SystemMailList::answer(this, m_mail.get()); }

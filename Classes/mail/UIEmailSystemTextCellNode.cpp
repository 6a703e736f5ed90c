// One row of the newer mailbox's system mail: a plain system notice.
#include "mail/UIEmailSystemTextCellNode.h"

#include "mail/SystemMailList.h"
#include "shell/hub/MemberBindings.h"

UIEmailSystemTextCellNode* UIEmailSystemTextCellNode::create() { return engine::createAutoreleased<UIEmailSystemTextCellNode>(); }

engine::SEL_CCControlHandler UIEmailSystemTextCellNode::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(selectorName, {{"onDeleteBtnClicked", cccontrol_selector(UIEmailSystemTextCellNode::onDeleteBtnClicked)}});
}

bool UIEmailSystemTextCellNode::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pIndexLabel", m_index)
                            .add("m_pTextLabel", m_text)
                            .add("m_pPlayerIconSprite", m_head),
                        memberName, node);
}

void UIEmailSystemTextCellNode::initInfo(int index, SystemMsg* mail) {
    m_mail = mail;
    setIndex(index);
    if (!mail) return;
    if (m_text) m_text->setString(mail->msg);
}

void UIEmailSystemTextCellNode::setIndex(int index) {
    if (m_index) m_index->setString(std::to_string(index));
}

void UIEmailSystemTextCellNode::onDeleteBtnClicked(engine::Ref*, engine::ControlEvent) { SystemMailList::answer(this, m_mail.get()); }

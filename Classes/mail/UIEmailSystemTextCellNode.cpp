// One row of the newer mailbox's system mail: a plain system notice.
#include "mail/UIEmailSystemTextCellNode.h"

UIEmailSystemTextCellNode::UIEmailSystemTextCellNode()
    : SystemMailRow({"onDeleteBtnClicked", "m_pIndexLabel", "m_pTextLabel", "m_pPlayerIconSprite"}) {}

UIEmailSystemTextCellNode* UIEmailSystemTextCellNode::create() {
    return engine::createAutoreleased<UIEmailSystemTextCellNode>();
}

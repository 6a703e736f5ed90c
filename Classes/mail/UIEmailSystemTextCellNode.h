// One row of the newer mailbox's system mail: a plain system notice.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "mail/SystemMailRow.h"

// Read from "email_systemtext_cell.ccbi" (layout class "UIEmailSystemTextCellNode"); holds the mail it shows.
class UIEmailSystemTextCellNode : public SystemMailRow {
public:
    static constexpr const char* kLayoutFile = "email_systemtext_cell.ccbi";
    static constexpr const char* kClassName = "UIEmailSystemTextCellNode";

    UIEmailSystemTextCellNode();
    static UIEmailSystemTextCellNode* create();
    // Leaves the list and answers the mail (SystemMailList::answer).
    void onDeleteBtnClicked(engine::Ref* sender, engine::ControlEvent event) { answerMail(sender, event); }
};

class UIEmailSystemTextCellNodeLoader
    : public engine::ClassLoader<UIEmailSystemTextCellNodeLoader, UIEmailSystemTextCellNode, engine::LayerLoader> {};

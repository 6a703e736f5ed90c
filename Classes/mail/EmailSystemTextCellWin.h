// One row of the older mailboxes' system mail: a plain system notice.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "mail/SystemMailRow.h"

// Read from "cell_MailSystemMessage.ccbi" (layout class "CellMailSystemMessageLayer"); holds the mail it shows.
class EmailSystemTextCellWin : public SystemMailRow {
public:
    static constexpr const char* kLayoutFile = "cell_MailSystemMessage.ccbi";
    static constexpr const char* kClassName = "CellMailSystemMessageLayer";

    EmailSystemTextCellWin();
    static EmailSystemTextCellWin* create();
    // Leaves the list and answers the mail (SystemMailList::answer).
    void onDeleteBtnClicked(engine::Ref* sender, engine::ControlEvent event) { answerMail(sender, event); }
};

class EmailSystemTextCellWinLoader
    : public engine::ClassLoader<EmailSystemTextCellWinLoader, EmailSystemTextCellWin, engine::LayerLoader> {};

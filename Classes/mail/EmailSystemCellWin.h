// One row of the older mailboxes' system mail: a system mail with an attachment.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "mail/SystemMailRow.h"

// Read from "cell_MailSystemLetter.ccbi" (layout class "CellMailSystemLetterLayer"); holds the mail it shows.
class EmailSystemCellWin : public SystemMailRow {
public:
    static constexpr const char* kLayoutFile = "cell_MailSystemLetter.ccbi";
    static constexpr const char* kClassName = "CellMailSystemLetterLayer";

    EmailSystemCellWin();
    static EmailSystemCellWin* create();
    void onEnter() override;  // hides "btn_Ignore" and "lab_ItemName"

    // Leaves the list and answers the mail (SystemMailList::answer).
    void onButtonClicked(engine::Ref* sender, engine::ControlEvent event) { answerMail(sender, event); }

private:
    void addMembers(MemberBindings& members) override;

    engine::RefPtr<engine::LabelTTF> m_senderName, m_itemName;
    engine::RefPtr<engine::ControlButton> m_ignore;
};

class EmailSystemCellWinLoader
    : public engine::ClassLoader<EmailSystemCellWinLoader, EmailSystemCellWin, engine::LayerLoader> {};

// One row of the newer mailbox's system mail: a system mail with an attachment.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "mail/SystemMailRow.h"
#include "shell/widgets/RowLook.h"

// Read from "email_system_cell.ccbi" (layout class "UIEmailSystemCellNode"); holds the mail it shows.
class UIEmailSystemCellNode : public SystemMailRow {
public:
    static constexpr const char* kLayoutFile = "email_system_cell.ccbi";
    static constexpr const char* kClassName = "UIEmailSystemCellNode";

    UIEmailSystemCellNode();
    static UIEmailSystemCellNode* create();

    // Leaves the list and answers the mail (SystemMailList::answer).
    void onButtonClicked(engine::Ref* sender, engine::ControlEvent event) { answerMail(sender, event); }

private:
    void addMembers(MemberBindings& members) override;
    void showMail(SystemMsg& mail) override;  // the count ("x%d") and the attachment's icon

    engine::RefPtr<engine::LabelTTF> m_num;
    engine::RefPtr<engine::Sprite> m_icon;
    RowLook m_look;  // the layout's look, back before another entry shows
};

class UIEmailSystemCellNodeLoader
    : public engine::ClassLoader<UIEmailSystemCellNodeLoader, UIEmailSystemCellNode, engine::LayerLoader> {};

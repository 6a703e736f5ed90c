// One row of the older mailboxes' messages list: a friend who left the player a message.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/ControlButton.h"
#include "mail/FriendMessageRow.h"

// Read from "cell_MailMessage.ccbi" (layout class "CellMailMessageLayer"); holds the friend it shows.
class EmailMsgCellWin : public FriendMessageRow {
public:
    static constexpr const char* kLayoutFile = "cell_MailMessage.ccbi";
    static constexpr const char* kClassName = "CellMailMessageLayer";

    static EmailMsgCellWin* create();
    EmailMsgCellWin();
    void initInfo(int index, Neighbor* person);

    void onEnter() override;  // hides "btn_Ignore"
    // Opens the conversation with the friend as the frame's content and asks for its messages.
    void onLookBtnClicked(engine::Ref* sender, engine::ControlEvent event) override;

private:
    void addMembers(MemberBindings& members) override;

    engine::RefPtr<engine::ControlButton> m_ignore;
};

class EmailMsgCellWinLoader : public engine::ClassLoader<EmailMsgCellWinLoader, EmailMsgCellWin, engine::LayerLoader> {
};

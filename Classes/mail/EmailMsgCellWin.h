// One row of the older mailboxes' messages list: a friend who left the player a message.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/ControlButton.h"
#include "mail/FriendMessageRow.h"
#include "shell/hub/TemplateWin.h"

// Read from "cell_MailMessage.ccbi" (layout class "CellMailMessageLayer"); holds the friend it shows.
class EmailMsgCellWin : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "cell_MailMessage.ccbi";
    static constexpr const char* kClassName = "CellMailMessageLayer";

    static EmailMsgCellWin* create();
    void initInfo(int index, Neighbor* person);
    Neighbor* getFriend() const { return m_row.person.get(); }
    engine::LabelTTF* getIndexLabel() const { return m_row.index.get(); }

    void onEnter() override;  // hides "btn_Ignore"
    // Opens the conversation with the friend as the frame's content and asks for its messages.
    void onLookBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    FriendMessageRow m_row;
    engine::RefPtr<engine::ControlButton> m_ignore;
};

class EmailMsgCellWinLoader : public engine::ClassLoader<EmailMsgCellWinLoader, EmailMsgCellWin, engine::LayerLoader> {
};

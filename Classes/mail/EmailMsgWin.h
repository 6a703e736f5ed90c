// The messages tab of the tabbed older mailbox: the friends who left the player a message.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/ControlButton.h"
#include "mail/MailMessagesTab.h"

// Read from "frm_MailScrollViewMessage.ccbi" (layout class "MailScrollViewMessageLayer"). Each arrival
// of the list replaces the rows shown.
class EmailMsgWin : public MailMessagesTab {
public:
    static constexpr const char* kClassName = "MailScrollViewMessageLayer";

    static EmailMsgWin* create();
    bool init() override;
    // Moves the list and its delete button down on a stretched screen, hides the button, asks for the list.
    void onEnter() override;
    void createMsgCallback(engine::Ref* friends) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ControlButton> m_delete;
};

class EmailMsgWinLoader : public engine::ClassLoader<EmailMsgWinLoader, EmailMsgWin, engine::LayerLoader> {};

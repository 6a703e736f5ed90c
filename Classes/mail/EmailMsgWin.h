// The messages tab of the tabbed older mailbox: the friends who left the player a message.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "mail/MailRows.h"
#include "shell/hub/BaseWin.h"

// Read from "frm_MailScrollViewMessage.ccbi" (layout class "MailScrollViewMessageLayer"). Each arrival
// of the list replaces the rows shown.
class EmailMsgWin : public BaseWin {
public:
    static constexpr const char* kClassName = "MailScrollViewMessageLayer";

    EmailMsgWin();
    ~EmailMsgWin() override;
    static EmailMsgWin* create();
    bool init() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onEnter() override;

    // Asks for the friends who left messages ("getAllSendID").
    void requstCreateMsg();
    // "OPEN_MSG_NEIGHBOR" (array of Neighbor).
    void createMsgCallback(engine::Ref* friends);

    engine::ScrollView* getScrollView() const { return m_scroll.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ScrollView> m_scroll;
    MailRows m_mailRows;  // the list's rows near the view
    engine::RefPtr<engine::ControlButton> m_delete;
};

class EmailMsgWinLoader : public engine::ClassLoader<EmailMsgWinLoader, EmailMsgWin, engine::LayerLoader> {};

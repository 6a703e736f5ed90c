// The base of both mailboxes' messages tabs: the friends who left the player a message, one row each.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/ScrollView.h"
#include "mail/MailRows.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// Hears "OPEN_MSG_NEIGHBOR" (array of Neighbor) from construction on; each arrival replaces the rows shown.
class MailMessagesTab : public BaseWin {
public:
    ~MailMessagesTab() override;
    // The layer, its touches enabled; the tab claims every touch that reaches it.
    bool init() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // Asks for the friends who left messages ("getAllSendID").
    void requstCreateMsg();
    virtual void createMsgCallback(engine::Ref* friends) = 0;

    engine::ScrollView* getScrollView() const { return m_scroll.get(); }

protected:
    MailMessagesTab();

    engine::RefPtr<engine::ScrollView> m_scroll;
    MailRows m_mailRows;  // the list's rows near the view
};

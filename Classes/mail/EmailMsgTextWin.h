// The older mailboxes' conversation with one friend, shown as the shared frame's content.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/TemplateWin.h"
#include "social/Neighbor.h"
#include "mail/MailRows.h"

namespace engine {
class Array;
}

// Read from "frm_MailMessageRead.ccbi" (layout class "MailMessageReadLayer"). Observes "OPEN_MSG" for
// its whole life; every arrival of the thread replaces the bubbles shown.
class EmailMsgTextWin : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "frm_MailMessageRead.ccbi";
    static constexpr const char* kClassName = "MailMessageReadLayer";
    static constexpr int kRowsPerView = 4;

    EmailMsgTextWin();
    ~EmailMsgTextWin() override;
    static EmailMsgTextWin* create();
    // Claims every touch at priority 1 without swallowing it.
    void registerWithTouchDispatcher() override { registerTargeted(1, false); }

    void initInfo(Neighbor* person);
    // Asks for the thread with the friend ("getAllLiuyan").
    void requstCreateContent();
    // "OPEN_MSG": one bubble per message, in the server's order from the top.
    void createContentCallback(engine::Ref* messages);
    // The friend's information card over the club, without its add-friend button.
    void onCheckBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ScrollView* getScrollView() const { return m_scroll.get(); }
    Neighbor* getFriend() const { return m_friend.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ScrollView> m_scroll;
    MailRows m_mailRows;  // the list's rows near the view
    engine::RefPtr<Neighbor> m_friend;
};

class EmailMsgTextWinLoader : public engine::ClassLoader<EmailMsgTextWinLoader, EmailMsgTextWin, engine::LayerLoader> {};

// A conversation with one friend, as both mailboxes show it: the thread's bubbles in a scroll view.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/ScrollView.h"
#include "mail/MailRows.h"
#include "shell/hub/TemplateWin.h"
#include "social/Neighbor.h"

namespace engine {
class Dictionary;
}

// Observes "OPEN_MSG" for its whole life; every arrival of the thread replaces the bubbles shown. Each
// layout binds its own members and makes its own bubbles.
class MailThreadWin : public TemplateWin {
public:
    static constexpr int kRowsPerView = 4;

    ~MailThreadWin() override;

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

protected:
    MailThreadWin();
    // One message's bubble from the rows near the view; null when none can be made.
    virtual engine::Node* bubble(MailRows& shown, engine::Dictionary* message) = 0;

    engine::RefPtr<engine::ScrollView> m_scroll;
    engine::RefPtr<Neighbor> m_friend;

private:
    MailRows m_mailRows;  // the list's rows near the view
};

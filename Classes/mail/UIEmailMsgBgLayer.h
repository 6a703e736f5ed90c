// The newer mailbox's messages tab: the friends who left the player a message.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/ScrollView.h"
#include "mail/MailRows.h"
#include "shell/hub/TemplateWin.h"

// Read from "email_msg_bg.ccbi" (layout class "UIEmailMsgBgLayer"). Each arrival of the list replaces
// the rows shown.
class UIEmailMsgBgLayer : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "email_msg_bg.ccbi";
    static constexpr const char* kClassName = "UIEmailMsgBgLayer";
    static constexpr int kRowsPerView = 4;

    UIEmailMsgBgLayer();
    ~UIEmailMsgBgLayer() override;
    static UIEmailMsgBgLayer* create();
    // Swallows touches at priority 2, under the root window.
    void registerWithTouchDispatcher() override { registerTargeted(2, true); }
    void onEnter() override;  // asks for the list

    // Asks for the friends who left messages ("getAllSendID").
    void requstCreateMsg();
    // "OPEN_MSG_NEIGHBOR" (array of Neighbor).
    void createMsgCallback(engine::Ref* friends);

    engine::ScrollView* getScrollView() const { return m_scroll.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ScrollView> m_scroll;
    MailRows m_mailRows;  // the list's rows near the view
};

class UIEmailMsgBgLayerLoader
    : public engine::ClassLoader<UIEmailMsgBgLayerLoader, UIEmailMsgBgLayer, engine::LayerLoader> {};

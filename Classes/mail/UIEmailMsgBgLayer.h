// The newer mailbox's messages tab: the friends who left the player a message.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "mail/MailMessagesTab.h"

// Read from "email_msg_bg.ccbi" (layout class "UIEmailMsgBgLayer"). Each arrival of the list replaces
// the rows shown.
class UIEmailMsgBgLayer : public MailMessagesTab {
public:
    static constexpr const char* kLayoutFile = "email_msg_bg.ccbi";
    static constexpr const char* kClassName = "UIEmailMsgBgLayer";
    static constexpr int kRowsPerView = 4;

    static UIEmailMsgBgLayer* create();
    // Swallows touches at priority 2, under the root window.
    void registerWithTouchDispatcher() override { registerTargeted(2, true); }
    void onEnter() override;  // asks for the list
    void createMsgCallback(engine::Ref* friends) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
};

class UIEmailMsgBgLayerLoader
    : public engine::ClassLoader<UIEmailMsgBgLayerLoader, UIEmailMsgBgLayer, engine::LayerLoader> {};

// One message bubble of the newer mailbox's conversation: the player's own or the friend's.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "mail/MailBubbleRow.h"

// Read from "email_msg_content.ccbi" (layout class "UIEmailMsgContentLayer"). Each bubble node holds
// the writer's head picture (tag 1) and a node (tag 2) with the time (label 1) and the text (label 2).
class UIEmailMsgContentLayer : public MailBubbleRow<engine::Node> {
public:
    static constexpr const char* kLayoutFile = "email_msg_content.ccbi";
    static constexpr const char* kClassName = "UIEmailMsgContentLayer";
    static constexpr int kHeadTag = 1;
    static constexpr int kTextsTag = 2;
    static constexpr int kTimeTag = 1;
    static constexpr int kMessageTag = 2;

    // Messages {"sendID", "msg", "timeStr"}.
    UIEmailMsgContentLayer();
    static UIEmailMsgContentLayer* create();

    engine::Node* getOwnerNode() const { return m_own.get(); }
    engine::Node* getOtherNode() const { return m_other.get(); }
};

class UIEmailMsgContentLayerLoader
    : public engine::ClassLoader<UIEmailMsgContentLayerLoader, UIEmailMsgContentLayer, engine::LayerLoader> {};

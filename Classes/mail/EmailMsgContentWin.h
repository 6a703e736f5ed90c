// One message of the older mailboxes' conversation: the player's own on the left, the friend's on the right.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"
#include "mail/MailBubbleRow.h"

// Read from "cell_MailMessageView.ccbi" (layout class "MailMessageViewLayer"). In each side's layer the
// child tagged 4 is the text label and the child tagged 2 the writer's head picture.
class EmailMsgContentWin : public MailBubbleRow<engine::Layer> {
public:
    static constexpr const char* kLayoutFile = "cell_MailMessageView.ccbi";
    static constexpr const char* kClassName = "MailMessageViewLayer";
    static constexpr int kTextTag = 4;
    static constexpr int kHeadTag = 2;

    // Messages {"sendID", "msg"}.
    EmailMsgContentWin();
    static EmailMsgContentWin* create();

    engine::Layer* getLeft() const { return m_own.get(); }
    engine::Layer* getRight() const { return m_other.get(); }
};

class EmailMsgContentWinLoader
    : public engine::ClassLoader<EmailMsgContentWinLoader, EmailMsgContentWin, engine::LayerLoader> {};

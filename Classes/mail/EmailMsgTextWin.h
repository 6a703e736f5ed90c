// The older mailboxes' conversation with one friend, shown as the shared frame's content.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "mail/MailThreadWin.h"

// Read from "frm_MailMessageRead.ccbi" (layout class "MailMessageReadLayer").
class EmailMsgTextWin : public MailThreadWin {
public:
    static constexpr const char* kLayoutFile = "frm_MailMessageRead.ccbi";
    static constexpr const char* kClassName = "MailMessageReadLayer";

    static EmailMsgTextWin* create();
    // Claims every touch at priority 1 without swallowing it.
    void registerWithTouchDispatcher() override { registerTargeted(1, false); }

    void initInfo(Neighbor* person);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::Node* bubble(MailRows& shown, engine::Dictionary* message) override;
};

class EmailMsgTextWinLoader : public engine::ClassLoader<EmailMsgTextWinLoader, EmailMsgTextWin, engine::LayerLoader> {
};

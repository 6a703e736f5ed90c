// One message of the older mailboxes' conversation: the player's own on the left, the friend's on the right.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"
#include "shell/hub/TemplateWin.h"
#include "shell/widgets/RowLook.h"

namespace engine {
class Dictionary;
}
class Neighbor;

// Read from "cell_MailMessageView.ccbi" (layout class "MailMessageViewLayer"). In each side's layer the
// child tagged 4 is the text label and the child tagged 2 the writer's head picture.
class EmailMsgContentWin : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "cell_MailMessageView.ccbi";
    static constexpr const char* kClassName = "MailMessageViewLayer";
    static constexpr int kTextTag = 4;
    static constexpr int kHeadTag = 2;

    static EmailMsgContentWin* create();
    // A message {"sendID", "msg"} of the thread with the friend.
    void initInfo(const engine::Dictionary* message, const Neighbor* person);

    engine::Layer* getLeft() const { return m_left.get(); }
    engine::Layer* getRight() const { return m_right.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Layer> m_left, m_right;
    RowLook m_look;  // the layout's look, back before another entry shows
};

class EmailMsgContentWinLoader
    : public engine::ClassLoader<EmailMsgContentWinLoader, EmailMsgContentWin, engine::LayerLoader> {};

// One message bubble of the newer mailbox's conversation: the player's own or the friend's.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"
#include "shell/widgets/RowLook.h"

namespace engine {
class Dictionary;
}
class Neighbor;

// Read from "email_msg_content.ccbi" (layout class "UIEmailMsgContentLayer"). Each bubble node holds
// the writer's head picture (tag 1) and a node (tag 2) with the time (label 1) and the text (label 2).
class UIEmailMsgContentLayer : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "email_msg_content.ccbi";
    static constexpr const char* kClassName = "UIEmailMsgContentLayer";
    static constexpr int kHeadTag = 1;
    static constexpr int kTextsTag = 2;
    static constexpr int kTimeTag = 1;
    static constexpr int kMessageTag = 2;

    static UIEmailMsgContentLayer* create();
    // A message {"sendID", "msg", "timeStr"} of the thread with the friend.
    void initInfo(const engine::Dictionary* message, const Neighbor* person);

    engine::Node* getOwnerNode() const { return m_owner.get(); }
    engine::Node* getOtherNode() const { return m_other.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Node> m_owner, m_other;
    RowLook m_look;  // the layout's look, back before another entry shows
};

class UIEmailMsgContentLayerLoader
    : public engine::ClassLoader<UIEmailMsgContentLayerLoader, UIEmailMsgContentLayer, engine::LayerLoader> {};

// One row of the newer mailbox's messages tab: a friend who left the player a message.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/TemplateWin.h"
#include "social/Neighbor.h"
#include "shell/widgets/RowLook.h"

// Read from "email_msg_cell.ccbi" (layout class "UIEmailMsgCellLayer"); holds the friend it shows.
class UIEmailMsgCellLayer : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "email_msg_cell.ccbi";
    static constexpr const char* kClassName = "UIEmailMsgCellLayer";

    static UIEmailMsgCellLayer* create();

    void initInfo(int index, Neighbor* person);
    // Opens the conversation above the mailbox and asks for its messages.
    void onLookBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    Neighbor* getFriend() const { return m_friend.get(); }
    engine::LabelTTF* getIndexLabel() const { return m_index.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_index, m_text;
    engine::RefPtr<engine::Sprite> m_head;
    engine::RefPtr<Neighbor> m_friend;
    RowLook m_look;  // the layout's look, back before another entry shows
};

class UIEmailMsgCellLayerLoader
    : public engine::ClassLoader<UIEmailMsgCellLayerLoader, UIEmailMsgCellLayer, engine::LayerLoader> {};

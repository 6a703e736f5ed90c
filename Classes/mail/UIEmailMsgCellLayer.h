// One row of the newer mailbox's messages tab: a friend who left the player a message.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "mail/FriendMessageRow.h"
#include "shell/hub/TemplateWin.h"

// Read from "email_msg_cell.ccbi" (layout class "UIEmailMsgCellLayer"); holds the friend it shows.
class UIEmailMsgCellLayer : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "email_msg_cell.ccbi";
    static constexpr const char* kClassName = "UIEmailMsgCellLayer";

    static UIEmailMsgCellLayer* create();

    void initInfo(int index, Neighbor* person);
    // Opens the conversation above the mailbox and asks for its messages.
    void onLookBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    Neighbor* getFriend() const { return m_row.person.get(); }
    engine::LabelTTF* getIndexLabel() const { return m_row.index.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    FriendMessageRow m_row;
};

class UIEmailMsgCellLayerLoader
    : public engine::ClassLoader<UIEmailMsgCellLayerLoader, UIEmailMsgCellLayer, engine::LayerLoader> {};

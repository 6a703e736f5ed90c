// One row of the newer mailbox's messages tab: a friend who left the player a message.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "mail/FriendMessageRow.h"

// Read from "email_msg_cell.ccbi" (layout class "UIEmailMsgCellLayer"); holds the friend it shows.
class UIEmailMsgCellLayer : public FriendMessageRow {
public:
    static constexpr const char* kLayoutFile = "email_msg_cell.ccbi";
    static constexpr const char* kClassName = "UIEmailMsgCellLayer";

    static UIEmailMsgCellLayer* create();
    UIEmailMsgCellLayer();

    void initInfo(int index, Neighbor* person);
    // Opens the conversation above the mailbox and asks for its messages.
    void onLookBtnClicked(engine::Ref* sender, engine::ControlEvent event) override;
};

class UIEmailMsgCellLayerLoader
    : public engine::ClassLoader<UIEmailMsgCellLayerLoader, UIEmailMsgCellLayer, engine::LayerLoader> {};

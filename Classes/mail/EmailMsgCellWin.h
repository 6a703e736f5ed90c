// One row of the older mailboxes' messages list: a friend who left the player a message.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/TemplateWin.h"
#include "social/Neighbor.h"
#include "shell/widgets/RowLook.h"

// Read from "cell_MailMessage.ccbi" (layout class "CellMailMessageLayer"); holds the friend it shows.
class EmailMsgCellWin : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "cell_MailMessage.ccbi";
    static constexpr const char* kClassName = "CellMailMessageLayer";

    static EmailMsgCellWin* create();
    void onEnter() override;  // hides "btn_Ignore"

    void initInfo(int index, Neighbor* person);
    // Opens the conversation with the friend as the frame's content and asks for its messages.
    void onLookBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    Neighbor* getFriend() const { return m_friend.get(); }
    engine::LabelTTF* getIndexLabel() const { return m_index.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_index, m_name;
    engine::RefPtr<engine::Sprite> m_head;
    engine::RefPtr<engine::ControlButton> m_ignore;
    engine::RefPtr<Neighbor> m_friend;
    RowLook m_look;  // the layout's look, back before another entry shows
};

class EmailMsgCellWinLoader : public engine::ClassLoader<EmailMsgCellWinLoader, EmailMsgCellWin, engine::LayerLoader> {};

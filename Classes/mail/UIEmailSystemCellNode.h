// One row of the newer mailbox's system mail: a system mail with an attachment.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/TemplateWin.h"
#include "social/SystemMsg.h"

// Read from "email_system_cell.ccbi" (layout class "UIEmailSystemCellNode"); holds the mail it shows.
class UIEmailSystemCellNode : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "email_system_cell.ccbi";
    static constexpr const char* kClassName = "UIEmailSystemCellNode";

    static UIEmailSystemCellNode* create();

    void initInfo(int index, SystemMsg* mail);
    void setIndex(int index);
    // Leaves the list and answers the mail (SystemMailList::answer).
    void onButtonClicked(engine::Ref* sender, engine::ControlEvent event);

    SystemMsg* getMail() const { return m_mail.get(); }
    engine::LabelTTF* getIndexLabel() const { return m_index.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_index, m_text;
    engine::RefPtr<engine::Sprite> m_head;
    engine::RefPtr<engine::LabelTTF> m_num;
    engine::RefPtr<engine::Sprite> m_icon;
    engine::RefPtr<SystemMsg> m_mail;
};

class UIEmailSystemCellNodeLoader : public engine::ClassLoader<UIEmailSystemCellNodeLoader, UIEmailSystemCellNode, engine::LayerLoader> {};

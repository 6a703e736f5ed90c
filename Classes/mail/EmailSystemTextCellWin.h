// One row of the older mailboxes' system mail: a plain system notice.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/TemplateWin.h"
#include "social/SystemMsg.h"

// Read from "cell_MailSystemMessage.ccbi" (layout class "CellMailSystemMessageLayer"); holds the mail it shows.
class EmailSystemTextCellWin : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "cell_MailSystemMessage.ccbi";
    static constexpr const char* kClassName = "CellMailSystemMessageLayer";

    static EmailSystemTextCellWin* create();

    void initInfo(int index, SystemMsg* mail);
    void setIndex(int index);
    // Leaves the list and answers the mail (SystemMailList::answer).
    void onDeleteBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    SystemMsg* getMail() const { return m_mail.get(); }
    engine::LabelTTF* getIndexLabel() const { return m_index.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_index, m_text;
    engine::RefPtr<engine::Sprite> m_head;

    engine::RefPtr<SystemMsg> m_mail;
};

class EmailSystemTextCellWinLoader : public engine::ClassLoader<EmailSystemTextCellWinLoader, EmailSystemTextCellWin, engine::LayerLoader> {};

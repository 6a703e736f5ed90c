// One row of the older mailboxes' system mail: a system mail with an attachment.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/TemplateWin.h"
#include "social/SystemMsg.h"

// Read from "cell_MailSystemLetter.ccbi" (layout class "CellMailSystemLetterLayer"); holds the mail it shows.
class EmailSystemCellWin : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "cell_MailSystemLetter.ccbi";
    static constexpr const char* kClassName = "CellMailSystemLetterLayer";

    static EmailSystemCellWin* create();
    void onEnter() override;  // hides "btn_Ignore" and "lab_ItemName"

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
    engine::RefPtr<engine::LabelTTF> m_senderName, m_itemName;
    engine::RefPtr<engine::ControlButton> m_ignore;
    engine::RefPtr<SystemMsg> m_mail;
};

class EmailSystemCellWinLoader : public engine::ClassLoader<EmailSystemCellWinLoader, EmailSystemCellWin, engine::LayerLoader> {};

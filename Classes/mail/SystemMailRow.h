// What every mailbox's system-mail row shares, older and newer: the index, the notice, the head and the answer.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/TemplateWin.h"
#include "shell/widgets/RowLook.h"
#include "social/SystemMsg.h"

// A row's layout names differ between the generations; the row binds through them.
class SystemMailRow : public TemplateWin {
public:
    struct Names {
        const char* answerHandler;
        const char* index;
        const char* text;
        const char* head;
    };

    void initInfo(int index, SystemMsg* mail);
    void setIndex(int index);

    SystemMsg* getMail() const { return m_mail.get(); }
    engine::LabelTTF* getIndexLabel() const { return m_index.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    explicit SystemMailRow(const Names& names) : m_names(names) {}
    // Leaves the list and answers the mail (SystemMailList::answer).
    void answerMail(engine::Ref* sender, engine::ControlEvent event);
    // A row's own members beside the shared ones.
    virtual void addMembers(MemberBindings&) {}
    // What a row shows of a mail beside its notice.
    virtual void showMail(SystemMsg&) {}

private:
    Names m_names;
    engine::RefPtr<engine::LabelTTF> m_index, m_text;
    engine::RefPtr<engine::Sprite> m_head;
    engine::RefPtr<SystemMsg> m_mail;
    RowLook m_look;  // the layout's look, back before another entry shows
};

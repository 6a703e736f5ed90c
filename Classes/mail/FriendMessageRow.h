// What both mailboxes' message rows share: the friend a row holds, its number, name and head, and the look button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/TemplateWin.h"
#include "shell/widgets/RowLook.h"
#include "social/Neighbor.h"

// Each layout names the look handler and the shared members, and adds its own members.
class FriendMessageRow : public TemplateWin {
public:
    struct Names {
        const char* onLook;
        const char* index;
        const char* name;
        const char* head;
    };

    Neighbor* getFriend() const { return m_person.get(); }
    engine::LabelTTF* getIndexLabel() const { return m_index.get(); }

    // Opens the conversation with the friend and asks for its messages.
    virtual void onLookBtnClicked(engine::Ref* sender, engine::ControlEvent event) = 0;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    explicit FriendMessageRow(const Names& names) : m_names(names) {}
    // Puts the layout's look back (with the extra part), holds the friend and shows the number and the
    // friend's name; false without a friend, whose head each row then draws its own way.
    bool show(int number, Neighbor* person, engine::Node* extra = nullptr);
    // A row's own members beside the shared ones.
    virtual void addMembers(MemberBindings&) {}

    engine::RefPtr<engine::LabelTTF> m_index, m_name;
    engine::RefPtr<engine::Sprite> m_head;
    engine::RefPtr<Neighbor> m_person;

private:
    Names m_names;
    RowLook m_look;  // the layout's look, back before another entry shows
};

// The base of both mailboxes' conversation rows: the two bubbles, bound under each layout's names.
#pragma once

#include "engine/core/Ref.h"
#include "mail/MailBubbleLayout.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/TemplateWin.h"
#include "shell/widgets/RowLook.h"

// Bubble is the kind each layout gives its bubbles. The layout description outlives the row.
template <class Bubble>
class MailBubbleRow : public TemplateWin {
public:
    // A message of the thread with the friend.
    void initInfo(const engine::Dictionary* message, const Neighbor* person) {
        m_layout.show(m_look, m_own.get(), m_other.get(), message, person);
    }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override {
        if (target != this) return false;
        return BIND_MEMBERS(MemberBindings().add(m_layout.ownName, m_own).add(m_layout.otherName, m_other), memberName,
                            node);
    }

protected:
    explicit MailBubbleRow(const MailBubbleLayout& layout) : m_layout(layout) {}

    engine::RefPtr<Bubble> m_own, m_other;

private:
    const MailBubbleLayout& m_layout;
    RowLook m_look;  // the layout's look, back before another entry shows
};

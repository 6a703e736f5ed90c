// The message rows' shared texts, friend and binding.
#include "mail/FriendMessageRow.h"

#include <string>

engine::SEL_CCControlHandler FriendMessageRow::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{m_names.onLook, cccontrol_selector(FriendMessageRow::onLookBtnClicked)}});
}

// The shared members are entered under the layout's own names, then addMembers lets the concrete
// row add its own to the same table.
bool FriendMessageRow::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    MemberBindings members;
    members.add(m_names.index, m_index).add(m_names.name, m_name).add(m_names.head, m_head);
    addMembers(members);
    return BIND_MEMBERS(members, memberName, node);
}

// Rows are reused, so the look is restored before anything is written. The number is set even
// without a friend, and m_person is then null, so getFriend does not return the previous one.
bool FriendMessageRow::show(int number, Neighbor* shown, engine::Node* extra) {
    m_look.restore({m_index.get(), m_name.get(), m_head.get(), extra});
    m_person = shown;
    if (m_index) m_index->setString(std::to_string(number));
    if (!shown) return false;
    if (m_name) m_name->setString(shown->nickName);
    return true;
}

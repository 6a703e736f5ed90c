// The newer mailbox's conversation with one friend, opened above the mailbox.
#include "mail/UIEmailMsgTextLayer.h"

#include <string>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "mail/UIEmailMsgContentLayer.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

// Shows the conversation with one friend: head, level and city on top, a bubble for each message
// below. The layout's members are bound first, then initInfo sets the friend, and only after that
// should messages be requested, since bubble passes m_friend to every row.
UIEmailMsgTextLayer* UIEmailMsgTextLayer::create() { return engine::createAutoreleased<UIEmailMsgTextLayer>(); }

bool UIEmailMsgTextLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pScrollView", m_scroll)
                            .add("m_pPlayerIconSprite", m_head)
                            .add("m_pLevelLabel", m_level)
                            .add("m_pAddressLabel", m_address),
                        memberName, node);
}

void UIEmailMsgTextLayer::initInfo(Neighbor* person) {
    // Stored before the null check: a null person clears the held friend, while the head and
    // labels keep what they showed.
    m_friend = person;
    if (!person) return;
    if (m_head) GlobalDrawing::changeSpriteWithPlist(person->icon, m_head.get());
    if (m_level) m_level->setString(std::to_string(person->level));
    if (m_address) m_address->setString(person->city);
}

engine::Node* UIEmailMsgTextLayer::bubble(MailRows& shown, engine::Dictionary* message) {
    auto* row = shown.reuse<UIEmailMsgContentLayer, UIEmailMsgContentLayerLoader>();
    // The friend goes along with the message because a bubble shows its writer's head, which may
    // be the friend's.
    if (row) row->initInfo(message, m_friend.get());
    return row;
}

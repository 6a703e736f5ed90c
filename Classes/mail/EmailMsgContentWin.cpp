// One message of the older mailboxes' conversation: the player's own on the left, the friend's on the right.
#include "mail/EmailMsgContentWin.h"

#include "engine/core/Dictionary.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"
#include "social/Neighbor.h"

EmailMsgContentWin* EmailMsgContentWin::create() { return engine::createAutoreleased<EmailMsgContentWin>(); }

bool EmailMsgContentWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("lay_Content_Left", m_left).add("lay_Content_Right", m_right), memberName,
                        node);
}

void EmailMsgContentWin::initInfo(const engine::Dictionary* message, const Neighbor* person) {
    auto part = [](engine::Node* bubble, int tag) { return bubble ? bubble->getChildByTag(tag) : nullptr; };
    m_look.restore({m_left.get(), m_right.get(), part(m_left.get(), kTextTag), part(m_left.get(), kHeadTag),
                    part(m_right.get(), kTextTag), part(m_right.get(), kHeadTag)});
    if (!message) return;
    const GlobalPlayers* hub = GlobalPlayers::get();
    const bool own = ReplyValues::integer(message, "sendID") == hub->ownPlayer.id;
    engine::Layer* shown = own ? m_left.get() : m_right.get();
    if (m_left) m_left->setVisible(own);
    if (m_right) m_right->setVisible(!own);
    if (!shown) return;
    if (auto* text = dynamic_cast<engine::LabelTTF*>(shown->getChildByTag(kTextTag)))
        text->setString(ReplyValues::text(message, "msg"));
    auto* head = dynamic_cast<engine::Sprite*>(shown->getChildByTag(kHeadTag));
    if (!head) return;
    if (own) GlobalDrawing::changeSpriteWithPlist(hub->ownPlayer.icon, head);
    else if (person) GlobalDrawing::setHead(head, person->icon, head->getScale());
}

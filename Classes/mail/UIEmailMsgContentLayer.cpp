// One message bubble of the newer mailbox's conversation: the player's own or the friend's.
#include "mail/UIEmailMsgContentLayer.h"

#include "engine/core/Dictionary.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"
#include "social/Neighbor.h"

UIEmailMsgContentLayer* UIEmailMsgContentLayer::create() {
    return engine::createAutoreleased<UIEmailMsgContentLayer>();
}

bool UIEmailMsgContentLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                       engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pOwnerNode", m_owner).add("m_pOtherNode", m_other), memberName, node);
}

void UIEmailMsgContentLayer::initInfo(const engine::Dictionary* message, const Neighbor* person) {
    auto part = [](engine::Node* bubble, int tag) { return bubble ? bubble->getChildByTag(tag) : nullptr; };
    engine::Node* ownTexts = part(m_owner.get(), kTextsTag);
    engine::Node* otherTexts = part(m_other.get(), kTextsTag);
    m_look.restore({m_owner.get(), m_other.get(), part(ownTexts, kTimeTag), part(ownTexts, kMessageTag),
                    part(m_owner.get(), kHeadTag), part(otherTexts, kTimeTag), part(otherTexts, kMessageTag),
                    part(m_other.get(), kHeadTag)});
    if (!message) return;
    const GlobalPlayers* hub = GlobalPlayers::get();
    const bool own = ReplyValues::integer(message, "sendID") == hub->ownPlayer.id;
    if (m_owner) m_owner->setVisible(own);
    if (m_other) m_other->setVisible(!own);
    engine::Node* bubble = own ? m_owner.get() : m_other.get();
    if (!bubble) return;
    if (engine::Node* texts = bubble->getChildByTag(kTextsTag)) {
        if (auto* time = dynamic_cast<engine::LabelTTF*>(texts->getChildByTag(kTimeTag)))
            time->setString(ReplyValues::text(message, "timeStr"));
        if (auto* text = dynamic_cast<engine::LabelTTF*>(texts->getChildByTag(kMessageTag)))
            text->setString(ReplyValues::text(message, "msg"));
    }
    auto* head = dynamic_cast<engine::Sprite*>(bubble->getChildByTag(kHeadTag));
    if (!head) return;
    if (own) GlobalDrawing::changeSpriteWithPlist(hub->ownPlayer.icon, head);
    else if (person) GlobalDrawing::changeSpriteWithPlist(person->icon, head);
}
